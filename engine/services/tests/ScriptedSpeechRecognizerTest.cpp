/*
 * Checks a recognizer that plays back scripted events frame by frame. A test scripts what is to
 * come, then requests authorization or starts a recording, then advances frames. The fixture
 * writes each event it subscribes to as a string into one shared list, so the order of events of
 * different kinds can be compared.
 */
#include "engine/services/ScriptedSpeechRecognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::services {
namespace {

using Kind = ScriptedHearing::Kind;

class ScriptedSpeechRecognizerTest : public ::testing::Test {
protected:
    ScriptedSpeechRecognizerTest() {
        auto& listener = recognizer_.Listener();
        listener.OnAuthorizationStatusFetched.Subscribe([this](AuthorizationStatus status) {
            heard_.push_back(std::string(AuthorizationStatusName(status)));
        });
        listener.OnFinalResult.Subscribe([this](const std::string& t) { heard_.push_back(t); });
        listener.OnErrorDuringRecording.Subscribe(
            [this](const std::string& t) { heard_.push_back("error " + t); });
        listener.OnEndOfSpeech.Subscribe([this] { heard_.push_back("end"); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            recognizer_.AdvanceFrame(1.0 / 60);
        }
    }

    ScriptedSpeechRecognizer recognizer_;
    std::vector<std::string> heard_;
};

TEST_F(ScriptedSpeechRecognizerTest, ASlowAuthorizationArrivesFramesAfterTheRequest) {
    // A delay of 3 lets three whole frames pass in silence; the answer comes in the fourth.
    recognizer_.ScriptAuthorization(AuthorizationStatus::Denied, 3);
    recognizer_.RequestAuthorization();
    Frames(3);
    EXPECT_TRUE(heard_.empty());
    Frames(1);
    EXPECT_EQ(heard_, std::vector<std::string>{"Denied"});
    // With no value the request is still counted but brings no event, so the list keeps its one
    // entry after ten more frames.
    recognizer_.ScriptAuthorization(std::nullopt);
    recognizer_.RequestAuthorization();
    Frames(10);
    EXPECT_EQ(heard_.size(), 1U);
    EXPECT_EQ(recognizer_.AuthorizationRequests(), 2);
}

TEST_F(ScriptedSpeechRecognizerTest, ARecordingHearsItsScriptInTimeAndAResultEndsIt) {
    // The events are listed out of time order: the end of speech has the shorter delay, 2, and
    // arrives in the third frame, while the result, with 4, arrives in the fifth. The first leaves
    // the recording running, the second ends it.
    recognizer_.ScriptRecording({{Kind::FinalResult, "hello", 4}, {Kind::EndOfSpeech, "", 2}});
    recognizer_.StartRecording(false);
    Frames(3);
    EXPECT_EQ(heard_, std::vector<std::string>{"end"});
    EXPECT_TRUE(recognizer_.IsRecording());
    Frames(2);
    EXPECT_EQ(heard_, (std::vector<std::string>{"end", "hello"}));
    EXPECT_FALSE(recognizer_.IsRecording());
    // The next recording has no script: it hears nothing until stopped.
    recognizer_.StartRecording(false);
    Frames(30);
    EXPECT_TRUE(recognizer_.IsRecording());
    recognizer_.StopIfRecording();
    EXPECT_FALSE(recognizer_.IsRecording());
    // These are still the two entries of the first recording: its script was not played again, and
    // the stop adds no event.
    EXPECT_EQ(heard_.size(), 2U);
}

TEST_F(ScriptedSpeechRecognizerTest, WhatWasScriptedStillComesAfterAStop) {
    recognizer_.ScriptRecording({{Kind::ErrorDuringRecording, "late", 5}});
    recognizer_.StartRecording(false);
    recognizer_.StopIfRecording();
    // A delay of 5 puts the error in the sixth frame after the start; the stop in between does not
    // cancel it.
    Frames(6);
    EXPECT_EQ(heard_, std::vector<std::string>{"error late"});
}

}  // namespace
}  // namespace engine::services
