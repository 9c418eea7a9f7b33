#pragma once
// A user whom the modes of a test's files bind, for the tests of what a save may not replace.
// Root may write any file, so a test running as root hands its files to the user nobody and runs
// the case in a child process that has given up root for that user; the child sends back the
// text the case answers through a pipe, and the test checks it (and the files) in its own
// process. Any other user runs the case in this process, on files of its own. On Windows the
// read-only attribute refuses every user: the case runs here too.
//
//   orvo::test::UserWithoutRights user;
//   ASSERT_TRUE(user.give(folder.path("")));      // the folder the user saves in
//   ... make the files, user.give(file) those that are the user's own ...
//   EXPECT_EQ(user.run([&] { return std::string(save(file) ? "saved" : "refused"); }), "refused");
//
// The body may run in another process: it answers through its text alone (an EXPECT there would
// be lost), and what it changes in memory stays there.

#include <cstddef>
#include <functional>
#include <string>

#ifndef _WIN32
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace orvo::test {

class UserWithoutRights {
public:
#ifndef _WIN32
    // The user nobody: no file of the test is nobody's unless the test gives it.
    static constexpr uid_t kNobody = 65534;
    static constexpr gid_t kNoGroup = 65534;

    UserWithoutRights() : root_(geteuid() == 0) {}

    // True when the case runs in a child as nobody: files may then be given to someone else.
    bool isOtherProcess() const { return root_; }

    // Makes the file or folder at `path` the user's own (a folder: one the user may write in).
    bool give(const std::string& path) const { return !root_ || chown(path.c_str(), kNobody, kNoGroup) == 0; }

    // The text `body` answers, run as the user; what went wrong with the child otherwise.
    std::string run(const std::function<std::string()>& body) const {
        if (!root_) return body();
        int channel[2];
        if (pipe(channel) != 0) return "no pipe to the child";
        const pid_t child = fork();
        if (child < 0) {
            close(channel[0]);
            close(channel[1]);
            return "no child";
        }
        if (child == 0) {
            close(channel[0]);
            // Groups first: once the user is changed, root's rights to change them are gone.
            const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNoGroup) == 0 && setuid(kNobody) == 0;
            const std::string text = dropped ? body() : "the child could not become nobody";
            for (std::size_t sent = 0; sent < text.size();) {
                const ssize_t n = write(channel[1], text.data() + sent, text.size() - sent);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) _exit(3);
                sent += static_cast<std::size_t>(n);
            }
            // No exit handlers or destructors of the test program run in the child.
            _exit(dropped ? 0 : 2);
        }
        close(channel[1]);
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(channel[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(channel[0]);
        int status = -1;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return "the child ended with status " + std::to_string(status) + ": " + text;
        }
        return text;
    }

private:
    bool root_;
#else
    bool isOtherProcess() const { return false; }
    bool give(const std::string&) const { return true; }
    std::string run(const std::function<std::string()>& body) const { return body(); }
#endif
};

}  // namespace orvo::test
