/*
 * Registers the catalogue component with the engine and searches its lists. Awake makes the object
 * available through Instance and OnDestroy withdraws it, while the lookups scan from the front, so
 * list order decides between several matches.
 */
#include "src/content/DataManager.h"

#include "engine/core/Engine.h"

namespace tovik {

DataManager* DataManager::Instance() {
    // Asking for the current engine makes sense only while one exists, so callers must be ready
    // for null.
    if (!engine::Engine::Exists()) {
        return nullptr;
    }
    return engine::Engine::Current().Instances().Find<DataManager>();
}

void DataManager::Awake() {
    GetEngine().Instances().Register(this);
}

void DataManager::OnDestroy() {
    _games.clear();
    _avatars.clear();
    _hyperlinks.clear();
    _emotions.clear();
    // A newer manager may have registered since, and it must stay registered when this older one
    // goes.
    if (Instance() == this) {
        GetEngine().Instances().Register<DataManager>(nullptr);
    }
}

std::shared_ptr<const HyperlinkData> DataManager::GetHyperlink(
    std::string_view hyperlinkName) const {
    for (const auto& link : _hyperlinks) {
        if (link->Name() == hyperlinkName) {
            return link;
        }
    }
    return nullptr;
}

std::shared_ptr<const AvatarData> DataManager::GetAvatarForSprite(std::string_view picture) const {
    for (const auto& avatar : _avatars) {
        // A partial match: "cat" finds "avatars/cat_blue", and also "avatars/wildcat" if that
        // comes first.
        if (avatar->SpritePath().find(picture) != std::string::npos) {
            return avatar;
        }
    }
    return nullptr;
}

// The pointer is borrowed from _emotions and is valid only while the list keeps the entry.
const EmotionData* DataManager::FindEmotion(Emotion emotion, Gender gender, bool plural) const {
    for (const auto& entry : _emotions) {
        if (entry->Emotion() == emotion && entry->Gender() == gender && entry->Plural() == plural) {
            return entry.get();
        }
    }
    return nullptr;
}

Picture DataManager::GetEmotionSprite(Emotion emotion, Gender gender, bool plural) const {
    const EmotionData* entry = FindEmotion(emotion, gender, plural);
    return entry != nullptr ? entry->Sprite() : Picture();
}

SoundName DataManager::GetEmotionSound(Emotion emotion, Gender gender, bool plural) const {
    const EmotionData* entry = FindEmotion(emotion, gender, plural);
    return entry != nullptr ? entry->Sound() : SoundName::NO_SOUND;
}

}  // namespace tovik
