#pragma once

#include "engine/core/Component.h"

namespace tovik {

// Shows the microphone check as soon as its scene starts, in the landscape of the speaking games,
// and goes home once the check has reported: the check on its own, for pictures of it and for
// tests of it through the whole app. No tile of the home screen leads to it.
class MicrophoneCheckPreview : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace tovik
