/*
 * Defines the records that pair pictures with sounds, text or colours, as well as the avatars and
 * links. Those built on LevelObjectData share its picture and sound, and the others stand alone.
 * Each concrete class is made through its static Read and is read-only for callers afterwards.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Math.h"
#include "src/core/ContentFields.h"
#include "src/enums/SoundName.h"

namespace tovik {

// A picture with the sound that names it.
class LevelObjectData : public engine::assets::Asset {
public:
    const Picture& Sprite() const { return _sprite; }
    SoundName Sound() const { return _sound; }

protected:
    // Protected so that only the Read of a derived class fills these fields, which are private
    // even to that class.
    void ReadFields(engine::assets::AssetReader& reader);

private:
    Picture _sprite;
    SoundName _sound = SoundName::NO_SOUND;
};

// Adds no fields, but is a type of its own so that level rules can tell it from ShapeData.
class ImageSoundData : public LevelObjectData {
public:
    static std::shared_ptr<ImageSoundData> Read(engine::assets::AssetReader& reader);
};

// A shape to trace or match; the path names its tracing object.
class ShapeData : public LevelObjectData {
public:
    const std::string& AssetPath() const { return _assetPath; }
    static std::shared_ptr<ShapeData> Read(engine::assets::AssetReader& reader);

private:
    std::string _assetPath;
};

// A letter or a number, with its picture and its spoken name.
class CharacterData : public engine::assets::Asset {
public:
    // Text rather than a single char, so a character that takes several bytes fits.
    const std::string& Character() const { return _character; }
    const Picture& Sprite() const { return _sprite; }
    SoundName Sound() const { return _sound; }
    static std::shared_ptr<CharacterData> Read(engine::assets::AssetReader& reader);

private:
    std::string _character;
    Picture _sprite;
    SoundName _sound = SoundName::NO_SOUND;
};

// Has no sound, unlike the other level pictures here.
class ColoredShapeData : public engine::assets::Asset {
public:
    const std::vector<Picture>& SpriteList() const { return _sprites; }
    const std::vector<engine::Colour>& ColorList() const { return _colors; }
    static std::shared_ptr<ColoredShapeData> Read(engine::assets::AssetReader& reader);

private:
    std::vector<Picture> _sprites;
    std::vector<engine::Colour> _colors;
};

class AvatarData : public engine::assets::Asset {
public:
    // DataManager searches this path for part of a name, so renaming a picture can change which
    // avatar is found.
    const std::string& SpritePath() const { return _spritePath; }
    static std::shared_ptr<AvatarData> Read(engine::assets::AssetReader& reader);

private:
    std::string _spritePath;
};

class HyperlinkData : public engine::assets::Asset {
public:
    // The key for GetHyperlink, which needs an exact match.
    const std::string& Name() const { return _name; }
    const std::string& Link() const { return _link; }
    static std::shared_ptr<HyperlinkData> Read(engine::assets::AssetReader& reader);

private:
    std::string _name;
    std::string _link;
};

}  // namespace tovik
