#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine::assets {

class AssetReader;

// The kinds of asset a content tree may hold, by the name its files give in "kind". A kind T
// provides `static std::shared_ptr<T> Read(AssetReader&)`.
class AssetKinds {
public:
    using Factory = std::function<std::shared_ptr<Asset>(AssetReader&)>;

    template <class T>
    void Register(std::string kind) {
        factories_[std::move(kind)] = [](AssetReader& reader) -> std::shared_ptr<Asset> {
            return T::Read(reader);
        };
    }

    const Factory* Find(std::string_view kind) const {
        const auto it = factories_.find(kind);
        return it == factories_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine::assets
