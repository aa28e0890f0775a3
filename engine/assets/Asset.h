#pragma once

#include <string>

namespace engine::assets {

// A read-only content record loaded from one JSON file of the content tree. Its asset name is the
// file name without extension; its path is the file's path below the asset root ("Games/x.json").
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& AssetName() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::string& Kind() const { return kind_; }

private:
    friend class AssetDatabase;
    std::string name_;
    std::string path_;
    std::string kind_;
};

}  // namespace engine::assets
