#pragma once
// fgsim of this build started through the system's shell as a user starts it, for the tests that
// check what it prints: its standard output, its standard error and its exit status. Each
// instance has a folder of its own under the temporary folder, removed with it.
//
//   FgsimRun run("fgsim-test-");
//   const FgsimOutcome info = run("info Cap_PairLiteFrameMosaic");
//   EXPECT_EQ(info.status, 0) << info.err;
//   run.folder() / "saved.mcf"            // a place for the files of the test

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

namespace testsupport {

struct FgsimOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FgsimRun {
public:
    explicit FgsimRun(const std::string& prefix) {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
    }
    ~FgsimRun() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    FgsimRun(const FgsimRun&) = delete;
    FgsimRun& operator=(const FgsimRun&) = delete;

    const std::filesystem::path& folder() const { return dir_; }

    // Runs fgsim with the arguments (shell words); the exit status comes back through a file so
    // that no system header is needed to decode it.
    FgsimOutcome operator()(const std::string& args) const {
        namespace fs = std::filesystem;
#if defined(_WIN32)
        const fs::path out = dir_ / "out", err = dir_ / "err";
        // cmd.exe runs the line: it quotes words with '"', and its status is the program's. The
        // program writes its lines with CR LF there; the outcome shows them as on Linux.
        std::string words = args;
        std::replace(words.begin(), words.end(), '\'', '"');
        const std::string command = std::string(ORVO_BUILD_DIR) + "\\bin\\fgsim.exe " + words + " >" +
                                    out.string() + " 2>" + err.string();
        FgsimOutcome run;
        // -1: the shell itself did not start (Wine now and then fails to create the process); that
        // says nothing of fgsim, so the line is started again, a few times at most.
        for (int attempt = 0; attempt < 3 && (run.status = std::system(command.c_str())) == -1; ++attempt) {
        }
        auto lines = [](std::string text) { return std::regex_replace(text, std::regex("\r\n"), "\n"); };
        run.out = lines(readFile(out));
        run.err = lines(readFile(err));
        return run;
#else
        const fs::path out = dir_ / "out", err = dir_ / "err", rc = dir_ / "rc";
        const std::string command = std::string(ORVO_BUILD_DIR) + "/bin/fgsim " + args + " >" + out.string() +
                                    " 2>" + err.string() + "; echo $? >" + rc.string();
        FgsimOutcome run;
        if (std::system(command.c_str()) != 0) return run;
        run.out = readFile(out);
        run.err = readFile(err);
        run.status = std::stoi(readFile(rc));
        return run;
#endif
    }

private:
    std::filesystem::path dir_;
};

}  // namespace testsupport
