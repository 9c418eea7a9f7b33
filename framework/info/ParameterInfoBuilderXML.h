#pragma once
// Writes the parameter-info tree of one process as a GenApi 1.0 register description: per
// visible parameter a register on the port "DevicePort" whose address is the FG id plus a typed
// feature pointing to it, then a two-level category section rooted at "Root".
//
// The writer reads the nodes as they are: its caller holds the applet object's lock, which every
// change of a node's access or limits holds too, so the document is one state of the parameters.
//
// Texts of the tree are single-byte (Windows-1252) strings; the document declares UTF-8, so
// bytes above 127 are written as their UTF-8 sequences and control characters that XML 1.0
// does not allow are dropped. ASCII text is written byte for byte.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "framework/info/ParameterInfoTree.h"

namespace orvo::info {

class ParameterInfoBuilderXML {
public:
    // The tree must outlive the writer; appletName is the applet object's getAppletName (copied;
    // null is written as empty). The process must have a root in the tree.
    ParameterInfoBuilderXML(const ParameterInfoTree& tree, const char* appletName, std::int32_t process);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    // The complete document. Each call builds it afresh.
    std::string buildXml();

    // Replaces the five XML special characters by entities; bytes above 127 become UTF-8 and
    // control characters other than tab, LF and CR are dropped.
    static std::string escapeXml(std::string_view text);
    // Letters stay everywhere; digits and '_' stay except at the first input position; every
    // other byte is dropped.
    static std::string sanitizeNodeName(std::string_view name);

    // How a double is shown: with 12 significant digits as %.12g writes them, independent of the
    // locale. Nearest is %.12g itself. A limit of a writable node is shown on its inner side, so
    // that a client that sets the limit it was shown is not refused: NotBelow gives the smallest
    // 12-digit text that reads back at or above the value (for a minimum), NotAbove the largest
    // that reads back at or below it (for a maximum). That is the nearest text where it reads
    // back on the inner side already (always for a value that 12 digits state exactly), else the
    // nearest text moved by one in its last digit. Beyond the largest double there is no such
    // text, and the nearest one is given.
    enum class Rounding { Nearest, NotBelow, NotAbove };
    static std::string formatDouble(double value, Rounding rounding = Rounding::Nearest);

private:
    struct CategoryRecord {
        std::string name;
        std::vector<std::unique_ptr<CategoryRecord>> subCategories;
        std::vector<std::string> features;
    };

    void writeRegisterDescriptionHeader();
    void writeNodeList();
    void writeNode(const ParameterInfoNode& node, const ParameterInfoNode& category);
    void writeRegisterCommon(const ParameterInfoNode& node, int length);
    void writeDescription(const ParameterInfoNode& node);
    void writeIntegerNode(const ParameterInfoNode& node);
    void writeFloatNode(const ParameterInfoNode& node);
    void writeStringNode(const ParameterInfoNode& node);
    void writeEnumerationNode(const ParameterInfoNode& node);
    void recordNodeInCategory(const char* categoryName, const char* fgName);
    bool hasCategory(std::string_view name) const;
    CategoryRecord* findCategory(std::string_view name);
    CategoryRecord* addSubCategory(std::string name);
    static void addFeature(CategoryRecord& record, std::string feature);
    void writeCategory(const CategoryRecord& record);

    const ParameterInfoTree& tree_;
    std::string appletName_;
    std::int32_t process_;
    std::unique_ptr<CategoryRecord> root_;
    std::ostringstream out_;
};

}  // namespace orvo::info
