#pragma once
// Every document these tests produce must be well-formed under its declared encoding.

#include <gtest/gtest.h>

#include <string>

#if ORVO_INFO_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

namespace orvo::info::test {

inline void expectWellFormed(const std::string& xml) {
#if ORVO_INFO_HAVE_LIBXML2
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "description.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << "not well-formed:\n" << xml;
    if (doc != nullptr) {
        xmlFreeDoc(doc);
    }
#else
    (void)xml;
#endif
}

}  // namespace orvo::info::test
