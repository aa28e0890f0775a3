#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/tests/TempFolder.h"
#include "src/content/ContentKinds.h"

namespace tovik::testing {

// A temporary content tree read with the app's own kinds.
class ContentTestTree : public engine::testing::TempFolder {
public:
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path) {
        return database_.Load<T>(path);
    }
    engine::assets::AssetDatabase& Database() { return database_; }

private:
    engine::assets::AssetDatabase database_{Root(), ContentKinds()};
};

}  // namespace tovik::testing
