#pragma once

#include <memory>
#include <string>

#include "src/content/PictureRecords.h"
#include "src/content/tests/ContentTestTree.h"

namespace tovik::testing {

// A link record read from content, as the app reads it.
inline std::shared_ptr<const HyperlinkData> LinkRecord(ContentTestTree& tree,
                                                       const std::string& name,
                                                       const std::string& link) {
    tree.Write(name + ".json", R"({"kind": "HyperlinkData", "_name": ")" + name +
                                   R"(", "_link": ")" + link + R"("})");
    return tree.Load<HyperlinkData>(name);
}

}  // namespace tovik::testing
