#pragma once
// The log lines an applet sends to the logging dispatcher, as fgsim shows them (--log).
//
//   RelayLog log;
//   log.attach(root + "/bin/shared-log-relay.so");   // before the board opens
//   ... open the board, work ...
//   log.print(stderr);                                // the lines received since attach
//
// The dispatcher is the same library the applet binds to (the loader hands out one copy of a
// library per process), so its recorded lines are the applet's. Attaching also lowers the level
// the dispatcher gives new loggers, so that every line the applet writes goes out.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace orvo::fgsim {

class RelayLog {
public:
    RelayLog() = default;
    ~RelayLog();
    RelayLog(const RelayLog&) = delete;
    RelayLog& operator=(const RelayLog&) = delete;

    // False when the dispatcher library or its controls cannot be had.
    bool attach(const std::string& path);
    bool attached() const { return module_ != nullptr; }
    // Prints the lines received since attach as "log [<level>] <text>".
    void print(std::FILE* out) const;

private:
    using LineCount = std::size_t (*)();
    using CopyLine = std::int32_t (*)(std::size_t, std::uint64_t*, std::int32_t*, char*, std::size_t);

    void* module_ = nullptr;
    LineCount lineCount_ = nullptr;
    CopyLine copyLine_ = nullptr;
    std::size_t first_ = 0;
};

}  // namespace orvo::fgsim
