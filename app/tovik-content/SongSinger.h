#pragma once

#include <optional>
#include <string>

#include "app/tovik-content/MonoClip.h"
#include "app/tovik-content/SongScore.h"
#include "app/tovik-content/voice/SpeechVoice.h"

namespace tovik::content {

// Sings the text to the score with a speaking voice: each syllable is spoken on its own,
// shifted from the voice's own pitch to its note's and placed on its note's beat. The clip
// lasts the score's beats, or longer if the last syllable rings past them. The text has one
// syllable per note (SungSyllables).
std::optional<MonoClip> SingSong(SpeechVoice& voice, const std::string& text,
                                 const SongScore& score, std::string& error);

// The voice with the accompaniment under it, at the voice's rate, as long as the longer of
// the two.
MonoClip UnderVoice(MonoClip voice, const MonoClip& accompaniment);

}  // namespace tovik::content
