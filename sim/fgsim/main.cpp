// fgsim: the user program of the simulated board. It opens a board on a named applet through the
// SDK and lists, gets and sets parameters, loads and saves configuration files, prints the XML
// description of a port, the applet's Info answers and its event names, and shows the log lines
// the applet writes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"
#include "sim/fgsim/AppletLibraries.h"
#include "sim/fgsim/Board.h"
#include "sim/fgsim/ErrorCodes.h"
#include "sim/fgsim/InfoQueries.h"
#include "sim/fgsim/ReadBack.h"
#include "sim/fgsim/RelayLog.h"

namespace fs = std::filesystem;
namespace platform = orvo::templates::platform;
using namespace orvo::fgsim;

namespace {

// The three exit statuses are ordered, so runVerb can use std::max to keep the worse of two of
// them.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the board, the applet or a file refused something
constexpr int kExitUsage = 2;   // the command line is wrong

// parseOptions fills this in. main then makes dir absolute before any verb runs. words keep their
// command-line order: words[0] is the verb and words[1] the applet.
struct Options {
    std::string dir;
    std::uint32_t port = 0;
    std::string load;
    std::string save;
    bool log = false;
    bool noDefaults = false;
    bool help = false;
    std::vector<std::string> words;  // verb, applet, arguments
};

// runVerb builds one Session per run. options is a reference, and board points into a unique_ptr
// owned by runVerb, so the board is valid only while the verb runs.
struct Session {
    const Options& options;
    Board* board = nullptr;          // null for verbs that open none
    std::vector<std::string> args;   // the words after the applet name
};

// Messages go to standard error; standard output is flushed first so that the two stay in order
// when both go to one place.
int fail(const std::string& what, std::int32_t code) {
    // Returns kExitFailed so callers can write status = fail(...) and still go on with their
    // remaining names.
    std::fflush(stdout);
    std::fprintf(stderr, "fgsim: %s: error %d: %s\n", what.c_str(), code, errorMeaning(code));
    return kExitFailed;
}

// Flushes standard output for the same reason as fail, and returns kExitUsage.
int usage(const std::string& problem) {
    std::fflush(stdout);
    std::fprintf(stderr, "fgsim: %s (see fgsim --help)\n", problem.c_str());
    return kExitUsage;
}

// The Info export of a library loaded without a board.
using InfoExport = std::int32_t (*)(std::int32_t, std::uint32_t, std::uint32_t, void*, const void**);

// Returns empty text when the export is missing, when the query answers nonzero, or when no text
// pointer comes back. The && chain never calls a null info.
std::string infoText(InfoExport info, std::int32_t query) {
    const char* text = nullptr;
    return info && info(query, 0, 0, nullptr, reinterpret_cast<const void**>(&text)) == 0 && text ? text : "";
}

// Needs no board. forEachAppletLibrary passes each loaded library to the first callback and each
// failure to the second. The version and category columns come from queries 4192 and 4112. An
// unreadable directory exits with 2, while an empty one still succeeds.
int runApplets(Session& s) {
    int found = 0;
    const bool readable = forEachAppletLibrary(
        s.options.dir,
        [&found](const AppletLibrary& applet, void* module) {
            const auto info = reinterpret_cast<InfoExport>(platform::findProcedure(module, "Info"));
            std::printf("%-32s %-10s %s\n", applet.name.c_str(), infoText(info, 4192).c_str(),
                        infoText(info, 4112).c_str());
            ++found;
        },
        [](const fs::path& file, const std::string& reason) {
            std::fflush(stdout);
            std::fprintf(stderr, "fgsim: %s does not load: %s\n", file.filename().string().c_str(), reason.c_str());
        });
    if (!readable) return usage("cannot read the directory " + s.options.dir);
    if (!found) std::printf("no applet library in %s\n", s.options.dir.c_str());
    return kExitOk;
}

// Prints the whole Info table first, then looks up each extra word as a constant name. Only -2070
// counts as failure there, so any other answer, negative ones included, prints as the constant's
// value.
int runInfo(Session& s) {
    Board& board = *s.board;
    const bool answered = printInfo(stdout, [&board](std::int32_t q, std::uint32_t i, std::uint32_t sub, void* io, const void** t) {
        return board.info(q, i, sub, io, t);
    });
    int status = answered ? kExitOk : kExitFailed;
    for (const std::string& name : s.args) {
        // The in/out cell is a non-const void*, so const_cast is needed to pass the name's buffer,
        // as the header describes for kInfoConstantValue.
        const std::int32_t value = board.info(kInfoConstantValue, 0, 0, const_cast<char*>(name.c_str()), nullptr);
        if (value == -2070) {
            status = fail("constant " + name, value);
        } else {
            std::printf("%s = %d\n", name.c_str(), value);
        }
    }
    return status;
}

// Lists every parameter even when reads fail. Each distinct error code is collected once in
// codesSeen and explained after the table, and the exit status stays kExitOk.
int runParams(Session& s) {
    Board& board = *s.board;
    const std::int32_t count = board.parameterCount();
    if (count < 0) return fail("number of parameters", count);
    std::printf("%5s  %-46s %8s  %-6s %s\n", "index", "name", "id", "access", "value");
    std::vector<std::int32_t> codesSeen;
    for (std::int32_t index = 0; index < count; ++index) {
        const Parameter p = board.parameterAt(index, s.options.port);
        std::string value;
        const std::int32_t result = board.get(p, s.options.port, &value);
        if (result != 0) {
            value = "(error " + std::to_string(result) + ")";
            if (std::find(codesSeen.begin(), codesSeen.end(), result) == codesSeen.end()) codesSeen.push_back(result);
        }
        // Keeps the value column at most 60 characters wide. A 100-character value prints its
        // first 57 characters followed by "...".
        if (value.size() > 60) value = value.substr(0, 57) + "...";
        std::printf("%5d  %-46s %8d  %-6s %s\n", index, p.name.c_str(), p.id, Board::accessText(p.node), value.c_str());
    }
    for (const std::int32_t code : codesSeen) std::printf("error %d: %s\n", code, errorMeaning(code));
    return kExitOk;
}

// Each name is resolved and read on its own. A failure sets status but does not stop the remaining
// names. The printed name is the resolved one, which can differ from the argument when a decimal
// id was given.
int runGet(Session& s) {
    if (s.args.empty()) return usage("get needs at least one parameter name");
    int status = kExitOk;
    for (const std::string& name : s.args) {
        Parameter p;
        std::int32_t result = s.board->resolve(name, s.options.port, &p);
        std::string value;
        if (result == 0) result = s.board->get(p, s.options.port, &value);
        if (result != 0) {
            status = fail("get " + name + " on port " + std::to_string(s.options.port), result);
        } else {
            std::printf("%s = %s\n", p.name.c_str(), value.c_str());
        }
    }
    return status;
}

// A step of `set` that is no NAME=VALUE: port:N switches the port of the steps after it,
// save:FILE and load:FILE save or load the configuration at that point, readback:T reads every
// parameter of the port with type code T and writes each value back (ReadBack.h). A whole
// sequence of settings, files and ports then fits on one command line.
bool inPlaceStep(Session& s, const std::string& item, std::uint32_t& port, int& status, bool& usageError) {
    const std::size_t colon = item.find(':');
    // Only a colon that comes before any '=' makes a step. So "port:1" is a step, while "NAME=a:b"
    // stays an assignment because find('=') lands before the colon.
    if (colon == std::string::npos || item.find('=') < colon) return false;
    const std::string verb = item.substr(0, colon);
    const std::string operand = item.substr(colon + 1);
    // Accepts only an unsigned decimal with no trailing text and no larger than limit. The '-'
    // test is needed because strtoul accepts a minus sign and wraps the result.
    const auto number = [&](std::uint32_t limit, std::uint32_t& out) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(operand.c_str(), &end, 10);
        if (operand.empty() || *end || operand[0] == '-' || value > limit) return false;
        out = static_cast<std::uint32_t>(value);
        return true;
    };
    if (verb == "port") {
        // The new port goes into the caller's port variable and so affects only later steps.
        // options.port is left unchanged.
        if (!number(0xFFFFFFFFu, port)) usageError = true;
    } else if (verb == "save" || verb == "load") {
        // An empty file name is a usage error. Returning at once skips the board call.
        if (operand.empty()) {
            usageError = true;
            return true;
        }
        const std::int32_t result = verb == "save" ? s.board->saveConfig(operand) : s.board->loadConfig(operand);
        if (result != 0) {
            status = fail(verb + " " + operand, result);
        } else {
            std::printf("%s %s\n", verb == "save" ? "saved" : "loaded", operand.c_str());
        }
    } else if (verb == "readback") {
        std::uint32_t type = 0;
        // number caps the value at 6 and this test rejects 0, so only type codes 1 to 6 pass.
        if (!number(6, type) || type == 0) {
            usageError = true;
            return true;
        }
        // Uses the step port, so "port:1 readback:5" reads and writes port 1.
        const ReadBackCount n = readBackEveryParameter(s.board->record(), port, static_cast<std::int32_t>(type));
        std::printf("read back %d parameters of port %u with type %u: %d written, %d refused\n", n.read, port, type,
                    n.written, n.refused);
    } else {
        // An unknown word before the colon is not a step. runSet then treats the item as
        // NAME=VALUE; "foo:bar" fails that as "not NAME=VALUE", while "foo:x=1" is taken as
        // parameter "foo:x".
        return false;
    }
    return true;
}

// Steps run strictly in order. A usage error ends the run with 2 even after earlier steps have
// changed the board. Board refusals only set status, and the loop continues.
int runSet(Session& s) {
    if (s.args.empty()) return usage("set needs at least one NAME=VALUE");
    int status = kExitOk;
    std::uint32_t port = s.options.port;
    for (const std::string& assignment : s.args) {
        bool usageError = false;
        if (inPlaceStep(s, assignment, port, status, usageError)) {
            if (usageError) return usage("'" + assignment + "' is no port:N, save:FILE, load:FILE or readback:T (T 1 to 6)");
            continue;
        }
        const std::size_t equals = assignment.find('=');
        // equals == 0 rejects an empty name such as "=5".
        if (equals == std::string::npos || equals == 0) return usage("'" + assignment + "' is not NAME=VALUE");
        const std::string name = assignment.substr(0, equals);
        const std::string text = assignment.substr(equals + 1);
        Parameter p;
        std::int32_t result = s.board->resolve(name, port, &p);
        std::string problem;
        if (result == 0) result = s.board->set(p, port, text, &problem);
        // A kBadValue result comes with a problem text from set and is treated as a command-line
        // mistake, ending the run with 2.
        if (result == kBadValue) return usage(problem);
        if (result != 0) {
            status = fail("set " + assignment + " on port " + std::to_string(port), result);
            continue;
        }
        // What the applet keeps may differ from what was sent (rounded, clipped): read it back.
        std::string kept;
        // Reading the value back shows what the applet actually kept. If the read-back fails, the
        // set still counts as done and status is unchanged.
        result = s.board->get(p, port, &kept);
        if (result != 0) kept = "(set; reading it back gives error " + std::to_string(result) + ")";
        std::printf("%s = %s\n", p.name.c_str(), kept.c_str());
    }
    return status;
}

// Each name is described independently. A failure sets status and the loop goes on.
int runDescribe(Session& s) {
    if (s.args.empty()) return usage("describe needs at least one parameter name");
    int status = kExitOk;
    for (const std::string& name : s.args) {
        std::string text;
        const std::int32_t result = s.board->describe(name, s.options.port, &text);
        if (result != 0) {
            status = fail("describe " + name, result);
        } else {
            std::printf("%s: %s\n", name.c_str(), text.c_str());
        }
    }
    return status;
}

int runLoad(Session& s) {
    // Needs exactly one file; this runs after any --load and before any --save in runVerb.
    if (s.args.size() != 1) return usage("load needs one file name");
    const std::int32_t result = s.board->loadConfig(s.args[0]);
    if (result != 0) return fail("load " + s.args[0], result);
    std::printf("loaded %s\n", s.args[0].c_str());
    return kExitOk;
}

int runSave(Session& s) {
    if (s.args.size() != 1) return usage("save needs one file name");
    const std::int32_t result = s.board->saveConfig(s.args[0]);
    if (result != 0) return fail("save " + s.args[0], result);
    std::printf("saved %s\n", s.args[0].c_str());
    return kExitOk;
}

// fwrite writes the text as is, without treating it as a format. A newline is added only when
// non-empty text lacks one at the end.
int runXml(Session& s) {
    std::string text;
    const std::int32_t result = s.board->xml(s.options.port, &text);
    if (result != 0) return fail("XML description of port " + std::to_string(s.options.port), result);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (!text.empty() && text.back() != '\n') std::fputc('\n', stdout);
    return kExitOk;
}

// Asks for a name for each single-bit mask from bit 0 to bit 63. A null name means nothing on that
// bit. Combined masks are never asked.
int runEvents(Session& s) {
    int found = 0;
    for (int bit = 0; bit < 64; ++bit) {
        // The 1 is widened to 64 bits before shifting, because shifting an int by 32 or more is
        // undefined.
        const std::uint64_t mask = std::uint64_t{1} << bit;
        if (const char* name = s.board->eventName(mask)) {
            std::printf("0x%016llx  %s\n", static_cast<unsigned long long>(mask), name);
            ++found;
        }
    }
    if (!found) std::printf("no events\n");
    return kExitOk;
}

// When opensBoard is false, run gets a Session with a null board and no applet word is required.
struct Verb {
    const char* name;
    const char* synopsis;
    const char* help;
    bool opensBoard;
    int (*run)(Session&);
};

// Help lists verbs in this order. main matches words[0] against name exactly, with case
// sensitivity.
constexpr Verb kVerbs[] = {
    {"applets", "applets", "list the applet libraries in the directory (name, version, category)", false, runApplets},
    {"info", "info APPLET [CONSTANT...]", "every Info answer of the applet; the values of FG constants by name", true, runInfo},
    {"params", "params APPLET [--port N]", "index, name, id, access and value of every parameter", true, runParams},
    {"get", "get APPLET [--port N] NAME...", "read parameters (a name, or an id in decimal)", true, runGet},
    {"set", "set APPLET [--port N] STEP...", "write parameters (NAME=VALUE) and show the values read back; enumerations\n"
                                             "        take entry names too, arrays a comma-separated list; steps in between:\n"
                                             "        port:N (the port of the steps after it), save:FILE, load:FILE,\n"
                                             "        readback:T (read every parameter with type code T, write each back)", true, runSet},
    {"describe", "describe APPLET NAME...", "the description the applet keeps for a parameter", true, runDescribe},
    {"load", "load APPLET FILE.mcf", "load a configuration file", true, runLoad},
    {"save", "save APPLET FILE.mcf", "save a configuration file", true, runSave},
    {"xml", "xml APPLET [--port N]", "the GenApi XML description of a port, on standard output", true, runXml},
    {"events", "events APPLET", "the event names of the applet with their masks", true, runEvents},
};

void printHelp() {
    std::printf(
        "fgsim: the user program of the simulated board.\n"
        "\n"
        "usage: fgsim VERB [APPLET] [ARGUMENTS] [OPTIONS]\n"
        "\n"
        "verbs:\n");
    // Each help text carries its own continuation indentation, so multi-line entries stay aligned
    // under the synopsis.
    for (const Verb& verb : kVerbs) std::printf("  %s\n        %s\n", verb.synopsis, verb.help);
    std::printf(
        "\n"
        "options (with every verb that opens a board):\n"
        "  --port N        camera port (DMA index) of get, set, params, describe and xml; default 0\n"
        "  --load FILE     load a configuration file first\n"
        "  --save FILE     save a configuration file last\n"
        "  --log           print the log lines the applet wrote (on standard error)\n"
        "  --no-defaults   open the board without applying the applet's default values\n"
        "  --dir DIR       where the applet libraries are; default <fgsim's directory>/../lib\n"
        "  --help          this text\n"
        "\n"
        "An error prints its code and meaning and exits with 1; a wrong command line exits with 2.\n");
}

// Where fgsim itself lives.
fs::path ownDirectory() {
    std::string path;
    // The address of a static object inside this program yields fgsim's own module path. If that
    // lookup fails, the current directory is used instead.
    static const int anchor = 0;
    if (!platform::modulePathOfAddress(&anchor, false, &path)) return fs::current_path();
    return fs::path(path).parent_path();
}

// Splits the command line into options and words. False with a message on a bad option.
bool parseOptions(int argc, char** argv, Options* o, std::string* problem) {
    // Options and words may be mixed in any order. Anything not starting with "--" is a word,
    // including "-x"; only "-h" is caught as an option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances i past the consumed value. So "--dir --log" takes "--log" as the directory.
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) {
                *problem = arg + " needs a value";
                return false;
            }
            *into = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            o->help = true;
        } else if (arg == "--log") {
            o->log = true;
        } else if (arg == "--no-defaults") {
            o->noDefaults = true;
        } else if (arg == "--dir") {
            if (!value(&o->dir)) return false;
        } else if (arg == "--load") {
            if (!value(&o->load)) return false;
        } else if (arg == "--save") {
            if (!value(&o->save)) return false;
        } else if (arg == "--port") {
            std::string text;
            if (!value(&text)) return false;
            char* end = nullptr;
            const unsigned long port = std::strtoul(text.c_str(), &end, 10);
            // Same rules as the step number in inPlaceStep: unsigned decimal with no trailing
            // text, at most 0xFFFFFFFF.
            if (text.empty() || *end || text[0] == '-' || port > 0xFFFFFFFFul) {
                *problem = "--port needs a port number, not '" + text + "'";
                return false;
            }
            o->port = static_cast<std::uint32_t>(port);
        } else if (arg.starts_with("--")) {
            *problem = "unknown option " + arg;
            return false;
        } else {
            o->words.push_back(arg);
        }
    }
    return true;
}

// The order is: attach the log, open the board, apply --load, run the verb, apply --save. Then the
// board is closed, standard output is flushed, and the log is printed.
int runVerb(const Verb& verb, const Options& options) {
    Session session{options, nullptr, {}};
    if (!verb.opensBoard) return verb.run(session);
    if (options.words.size() < 2) return usage(std::string(verb.name) + " needs an applet name");
    const std::string& applet = options.words[1];
    session.args.assign(options.words.begin() + 2, options.words.end());

    // Attached before Board::open so that lines the applet writes while opening are captured.
    RelayLog log;
    if (options.log) {
#if defined(_WIN32)
        // The relay is looked for in a bin directory beside the library directory: for dir
        // "/x/lib" the path is "/x/bin/shared-log-relay.so".
        const fs::path relay = fs::path(options.dir).parent_path() / "bin" / "shared-log-relay.dll";
#else
        const fs::path relay = fs::path(options.dir).parent_path() / "bin" / "shared-log-relay.so";
#endif
        // A missing relay only warns. The run continues, and print then does nothing.
        if (!log.attach(relay.string())) std::fprintf(stderr, "fgsim: no log relay at %s\n", relay.string().c_str());
    }
    int status = kExitOk;
    {
        std::int32_t error = 0;
        // --no-defaults is passed as 1, otherwise 0.
        std::unique_ptr<Board> board = Board::open(applet, options.dir, options.noDefaults ? 1u : 0u, &error);
        if (!board) {
            status = fail("cannot open a board on " + applet, error);
        } else {
            session.board = board.get();
            std::int32_t result = 0;
            // A failed --load skips both the verb and --save.
            if (!options.load.empty() && (result = board->loadConfig(options.load)) != 0) {
                status = fail("load " + options.load, result);
            } else {
                status = verb.run(session);
                if (!options.save.empty()) {
                    if ((result = board->saveConfig(options.save)) != 0) {
                        // std::max keeps the worse status. A verb's usage status of 2 survives a
                        // save failure of 1.
                        status = std::max(status, fail("save " + options.save, result));
                    } else {
                        std::printf("saved %s\n", options.save.c_str());
                    }
                }
            }
        }
    }
    // Standard output is flushed first so the log lines on standard error follow the verb's
    // output.
    std::fflush(stdout);
    log.print(stderr);
    return status;
}

}  // namespace

// A bad option fails before anything else. Otherwise --help wins, and the verb is not even
// checked.
int main(int argc, char** argv) {
    Options options;
    std::string problem;
    if (!parseOptions(argc, argv, &options, &problem)) return usage(problem);
    if (options.help) {
        printHelp();
        return kExitOk;
    }
    if (options.words.empty()) return usage("no verb given");
    // The default is fgsim's directory followed by ../lib. weakly_canonical resolves the "..", and
    // if that fails the unresolved path is kept.
    if (options.dir.empty()) {
        std::error_code error;
        const fs::path lib = ownDirectory() / ".." / "lib";
        options.dir = fs::weakly_canonical(lib, error).string();
        if (error) options.dir = lib.string();
    } else {
        std::error_code error;
        // A given directory is made absolute against the current directory first. If that fails,
        // the directory stays as typed.
        const fs::path dir = fs::absolute(options.dir, error);
        if (!error) options.dir = fs::weakly_canonical(dir, error).string();
    }
    // Each verb's name is compared with words[0], and the first equal one runs.
    for (const Verb& verb : kVerbs) {
        if (options.words[0] == verb.name) return runVerb(verb, options);
    }
    return usage("unknown verb '" + options.words[0] + "'");
}
