/*
 * Keeps each message written to it, with its level, in the public list lines, so tests can check
 * what the start-up steps logged. isEnabled reports levels at or above the threshold, 4 by
 * default, but write itself records every call whatever its level. messages() gives the texts in
 * write order.
 */
#pragma once
// A diagnostic log that keeps what it is given, for tests of the start-up steps.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/common/engine/DiagnosticLog.h"

namespace orvo::models::testing {

class RecordingLog final : public DiagnosticLog {
public:
    explicit RecordingLog(std::uint32_t threshold = 4) : threshold_(threshold) {}
    bool isEnabled(std::uint32_t level) const override { return level >= threshold_; }
    void write(std::uint32_t level, std::string_view message) const override {
        lines.emplace_back(level, std::string(message));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& [level, text] : lines) {
            out.push_back(text);
        }
        return out;
    }

    // Mutable so that the const write override can append to it.
    mutable std::vector<std::pair<std::uint32_t, std::string>> lines;

private:
    std::uint32_t threshold_;
};

}  // namespace orvo::models::testing
