#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/content/BookRecords.h"
#include "src/content/GameData.h"
#include "src/content/PictureRecords.h"
#include "src/core/ContentFields.h"
#include "src/enums/Gender.h"
#include "src/enums/SoundName.h"

namespace tovik {

// The main scene's catalogue: the games in display order, the avatars a child can choose, the
// information links, and the emotion pictures and voice-overs of the picture books.
class DataManager : public engine::Component {
public:
    std::vector<std::shared_ptr<const GameData>> _games;
    std::vector<std::shared_ptr<const AvatarData>> _avatars;
    std::vector<std::shared_ptr<const HyperlinkData>> _hyperlinks;
    std::vector<std::shared_ptr<const EmotionData>> _emotions;

    // The newest one made; none once it is destroyed.
    static DataManager* Instance();

    const std::vector<std::shared_ptr<const GameData>>& GetGames() const { return _games; }
    // The first link of exactly that name, or none.
    std::shared_ptr<const HyperlinkData> GetHyperlink(std::string_view hyperlinkName) const;
    // The first avatar whose sprite path contains the picture's name, or none.
    std::shared_ptr<const AvatarData> GetAvatarForSprite(std::string_view picture) const;
    // The first entry for that emotion, gender and number; an empty picture or NO_SOUND when
    // there is none (the books need an entry for every combination they use).
    Picture GetEmotionSprite(Emotion emotion, Gender gender, bool plural) const;
    SoundName GetEmotionSound(Emotion emotion, Gender gender, bool plural) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const EmotionData* FindEmotion(Emotion emotion, Gender gender, bool plural) const;
};

}  // namespace tovik
