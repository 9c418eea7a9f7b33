/*
 * Declares the applet name and one inline builder that fills a ParameterInfoTree with the nodes
 * the XML writer tests compare against the golden description. The XML tests build this tree for
 * process 0 and write it under kGoldenAppletName.
 */
#pragma once
// The tree behind the golden document: every written kind, nested categories, an invisible node,
// skipped kinds, the direct-register category and texts that need escaping and re-encoding.

#include "framework/info/ParameterInfoTree.h"

namespace orvo::info::test {

// The XML tests' build() uses this same text as its default applet name, and their kHead shows it
// as the ModelName.
constexpr const char* kGoldenAppletName = "Cap_PairLiteFrameMosaic";

inline void buildGoldenTree(ParameterInfoTree& tree, std::int32_t process) {
    // Every node here is added for the one process given.
    const std::int32_t p = process;
    ParameterInfoNode* cl = tree.addCategory(p, nullptr, "Camera Link");
    ParameterInfoNode* camtyp = tree.addEnumeration(cl, "Camera Type", "FG_CAMERA_LINK_CAMTYP", 4, 7, 1, 1, "", 20011, p);
    tree.setEnumEntry(camtyp, 0, "Single Tap 12 Bit", 112, "FG_CL_SINGLETAP_12_BIT");
    tree.setEnumEntry(camtyp, 1, "Single Tap 8 Bit", 108, "FG_CL_SINGLETAP_8_BIT");
    tree.setEnumEntry(camtyp, 2, "Dual Tap 8 Bit", 208, "FG_CL_DUALTAP_8_BIT");
    // An entry with no constant name is left out of the written EnumEntry list.
    tree.setEnumEntry(camtyp, 3, "Custom", 999, nullptr);
    tree.addDouble(cl, "Pixel Frequency", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 20.0, 85.0, 0.5, 7, 2, 1, "MHz", 200250,
                   p);

    ParameterInfoNode* roi = tree.addCategory(p, nullptr, "ROI");
    tree.addInteger(roi, "Width", "FG_WIDTH", 8, 16384, 4, 3, 1, 1, "pixel", 100, p);
    tree.addInteger(roi, "Height", "FG_HEIGHT", 1, 16384, 1, 3, 1, 1, "pixel", 200, p);
    tree.addInteger(roi, "X Offset", "FG_XOFFSET", 0, 16376, 4, 3, 1, 1, "pixel", 300, p);

    ParameterInfoNode* trigger = tree.addCategory(p, nullptr, "Trigger");
    ParameterInfoNode* input = tree.addCategory(p, trigger, "Trigger Input");
    // Three levels of nesting, so the writer's depth-first walk and its one flat Root list are
    // both covered.
    ParameterInfoNode* external = tree.addCategory(p, input, "External");
    // The single-byte micro sign in the display name and unit is re-encoded to two UTF-8 bytes on
    // output.
    tree.addInteger(external, "Debounce Time (\xB5s)", "FG_TRIGGERIN_DEBOUNCE", 0, 255, 1, 7, 2, 1, "\xB5s", 8600, p);
    // The 0 before the unit marks this node invisible, so it is left out of the document.
    tree.addInteger(external, "Hidden", "FG_TRIGGERIN_HIDDEN", 0, 1, 1, 7, 2, 0, "", 8601, p);
    ParameterInfoNode* polarity = tree.addEnumeration(external, "Polarity", "FG_TRIGGERIN_POLARITY", 2, 7, 1, 1, "", 8602, p);
    tree.setEnumEntry(polarity, 0, "High Active", 0, "FG_HIGH_ACTIVE");
    tree.setEnumEntry(polarity, 1, "Low Active", 1, "FG_LOW_ACTIVE");
    ParameterInfoNode* pulse = tree.addCategory(p, trigger, "Pulse Form Generator 0");
    tree.addDouble(pulse, "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.0, 1.5e7, 0.008, 7, 2, 1, "\xB5s", 8700, p);
    tree.addInteger(trigger, "Trigger Mode", "FG_AREATRIGGERMODE", 0, 3, 1, 7, 1, 1, "", 8800, p);

    ParameterInfoNode* lut = tree.addCategory(p, nullptr, "Lookup Table");
    // Integer arrays are one of the kinds that are not written.
    tree.addIntegerArray(lut, "LUT Values", "FG_LUT_VALUE_RED", 4096, 0, 4095, 7, 2, 1, "", 8900, p);
    tree.addString(lut, "LUT File", "FG_LUT_FILE", "*.lut", 7, 1, 1, "", 8901, p);

    ParameterInfoNode* misc = tree.addCategory(p, nullptr, "Miscellaneous");
    // FG_TRANSFER_LEN gets an 8-byte register. A maximum of -1 is shown as the unsigned value
    // 4294967295.
    tree.addInteger(misc, "Transfer Length", "FG_TRANSFER_LEN", 0, -1, 0, 1, 2, 1, "byte", 5210, p);
    // The quotes, ampersand and angle brackets must come out as entities in the Description.
    tree.addSignedInteger(misc, "Temperature <\"Board\" & 'FPGA'>", "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", -40, 125, 1,
                          1, 2, 1, "Celsius", 24030, p);
    // The 64-bit kinds are skipped by the writer.
    tree.addUnsignedInteger64(misc, "RAM Size", "FG_RAM_SIZE", 0, 1ull << 34, 1, 1, 2, 1, "byte", 24040, p);
    tree.addInteger64(misc, "Counter", "FG_COUNTER64", -1, 1ll << 40, 1, 1, 2, 1, "", 24041, p);
    // Read-only (access 1), so both limits are shown as the nearest 12-digit text, not rounded
    // inward.
    tree.addDouble(misc, "Tiny", "FG_TINY", 1e-7, 123456789012345.0, 0, 1, 2, 1, "", 24042, p);

    // Nodes directly in this category are never written. The null units must be accepted too.
    ParameterInfoNode* dra = tree.addCategory(p, nullptr, "Direct Register Access");
    tree.addInteger(dra, "Control (32)", "DRA_Control", 0, -1, 1, 7, 1, 1, nullptr, 1000001, p);
    tree.addUnsignedInteger64(dra, "Wide (40)", "DRA_Wide", 0, (1ull << 40) - 1, 1, 1, 1, 1, nullptr, 1000002, p);
}

}  // namespace orvo::info::test
