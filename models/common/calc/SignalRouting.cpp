#include "models/common/calc/SignalRouting.h"

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {

namespace {

// The signals of one camera, 10 codes apart from camera to camera.
constexpr std::int32_t exsyncOf(std::uint32_t camera) { return 2000 + 10 * static_cast<std::int32_t>(camera); }

// GPI n (1001 + 10 n, n = 0..7) and front GPI m (1081 + 10 m, m = 0..3) share one numbering:
// input k = 0..11 is 1001 + 10 k, with design code 21 + k.
constexpr bool isInputSource(std::int32_t source) {
    return source >= 1001 && source <= 1111 && (source - 1001) % 10 == 0;
}

// The design code of a source, or 0 when it has none (GND and VCC are handled before).
std::uint32_t designCode(std::int32_t source) {
    if (isInputSource(source)) {
        return static_cast<std::uint32_t>(21 + (source - 1001) / 10);
    }
    for (std::int32_t camera = 0; camera < 2; ++camera) {
        const std::int32_t base = 2000 + 10 * camera;
        const std::uint32_t signals = static_cast<std::uint32_t>(1 + 5 * camera);  // exsync
        switch (source - base) {
            case 0: return signals;       // exsync
            case 1: return signals + 1;   // exsync2
            case 2: return signals + 2;   // flash
            case 7: return signals + 3;   // LVAL
            case 8: return signals + 4;   // FVAL
            default: break;
        }
        const std::int32_t transfer = source - (base + 100);
        if (transfer >= 0 && transfer <= 3) {
            return static_cast<std::uint32_t>(33 + 4 * camera + transfer);
        }
    }
    return 0;
}

}  // namespace

int mapSignalSourceToSelect(std::span<const EnumRow> routed, std::int32_t source,
                            std::uint32_t polarity, SignalSelect& out) {
    if (!isEnumValue(routed, static_cast<std::uint32_t>(source))) {
        return kErrUnsupported;
    }
    if (source == kSignalGnd || source == kSignalVcc) {
        out = {0, source == kSignalVcc ? 1u : 0u};
        return kOk;
    }
    const std::uint32_t code = designCode(source);
    if (code == 0) {
        return kErrUnsupported;  // a list naming a signal no design carries
    }
    out = {code, polarity == kLevelLow ? 1u : 0u};
    return kOk;
}

int mapLegacyCcSelToSignalSource(std::uint32_t camera, std::int32_t legacy, LegacyCcRoute& out) {
    if (!isEnumValue(kLegacyCcSelectRows, static_cast<std::uint32_t>(legacy))) {
        return kErrUnsupported;
    }
    const std::int32_t exsync = exsyncOf(camera);
    switch (legacy) {
        case kLegacyCcOther: out = {false, 0, 0}; return kOk;
        case 0: out = {true, exsync, kLevelHigh}; return kOk;
        case 6: out = {true, exsync, kLevelLow}; return kOk;
        case 1: out = {true, exsync + 1, kLevelHigh}; return kOk;
        case 7: out = {true, exsync + 1, kLevelLow}; return kOk;
        case 2: out = {true, exsync + 2, kLevelHigh}; return kOk;
        case 8: out = {true, exsync + 2, kLevelLow}; return kOk;
        case 4: out = {true, kSignalGnd, kLevelHigh}; return kOk;
        case 5: out = {true, kSignalVcc, kLevelHigh}; return kOk;
        default: break;
    }
    // The list holds only input codes besides: the plain one or its inverted twin one below.
    out = isInputSource(legacy) ? LegacyCcRoute{true, legacy, kLevelHigh}
                                : LegacyCcRoute{true, legacy + 1, kLevelLow};
    return kOk;
}

std::int32_t mapSignalSourceToLegacyCcSel(std::uint32_t camera, std::int32_t source,
                                          std::uint32_t polarity) {
    const bool high = polarity == kLevelHigh;
    const std::int32_t exsync = exsyncOf(camera);
    if (source == kSignalGnd) return 4;
    if (source == kSignalVcc) return 5;
    if (isInputSource(source)) return high ? source : source - 1;
    if (source == exsync) return high ? 0 : 6;
    if (source == exsync + 1) return high ? 1 : 7;
    if (source == exsync + 2) return high ? 2 : 8;
    return kLegacyCcOther;
}

int digitalOutputSources(std::int32_t value, DigitalOutputSources& out) {
    if (value < kDigitalOutputMin || value > kDigitalOutputMax) {
        return kErrOutOfRange;
    }
    if (value == -1) {
        out = {false, 0, 0};
        return kOk;
    }
    out = {true, (value & 1) != 0 ? kSignalVcc : kSignalGnd, (value & 2) != 0 ? kSignalVcc : kSignalGnd};
    return kOk;
}

}  // namespace orvo::calc
