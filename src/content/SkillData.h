/*
 * Describes one skill by its type, name, picture, description and spoken description; outside the
 * class the values can be read but not changed. StageData holds it through a pointer to const.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/core/ContentFields.h"
#include "src/enums/CatalogueEnums.h"
#include "src/enums/SoundName.h"

namespace tovik {

// A measured skill, as the reports show it.
class SkillData : public engine::assets::Asset {
public:
    GameSkill SkillType() const { return _skill; }
    // Returns the stored string as it is, like Description; no text is looked up here.
    const std::string& Name() const { return _nameKey; }
    const Picture& PreviewSprite() const { return _previewSprite; }
    const std::string& Description() const { return _descriptionKey; }
    SoundName DescriptionAudio() const { return _descriptionAudio; }

    static std::shared_ptr<SkillData> Read(engine::assets::AssetReader& reader);

private:
    GameSkill _skill = GameSkill::IdentifyingEmotions;
    std::string _nameKey;
    Picture _previewSprite;
    std::string _descriptionKey;
    // Stands for no spoken description until another sound is set.
    SoundName _descriptionAudio = SoundName::NO_SOUND;
};

}  // namespace tovik
