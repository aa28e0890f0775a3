/*
 * Checks two sources of permission answers: one that decides about the microphone by calling a
 * probe, and one whose answers a test scripts, with a delay counted in frames. In both, the
 * microphone reads as not granted until it has been requested, so the tests request first and then
 * read the state.
 */
#include "engine/services/Permissions.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

TEST(DevicePermissionsTest, TheMicrophoneIsGrantedExactlyWhenACaptureDeviceOpens) {
    for (const bool opens : {true, false}) {
        const LogCapture log;
        int probes = 0;
        DevicePermissions permissions([&] {
            ++probes;
            return opens;
        });
        EXPECT_FALSE(permissions.HasUserAuthorizedPermission(kRecordAudioPermission));
        permissions.RequestUserPermission(kRecordAudioPermission);
        EXPECT_EQ(permissions.HasUserAuthorizedPermission(kRecordAudioPermission), opens);
        // One probe covers the request and the reads on both sides of it.
        EXPECT_EQ(probes, 1);
        EXPECT_EQ(permissions.Requests(kRecordAudioPermission), 1);
        EXPECT_EQ(log.Contains("no capture device opens"), !opens);
    }
}

TEST(DevicePermissionsTest, APermissionTheDesktopDoesNotKnowIsRefused) {
    const LogCapture log;
    // The probe would succeed, so the refusal can only be due to the permission's name.
    DevicePermissions permissions([] { return true; });
    permissions.RequestUserPermission("android.permission.CAMERA");
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission("android.permission.CAMERA"));
}

TEST(ScriptedPermissionsTest, EachRequestIsAnsweredAsScripted) {
    const struct {
        // With no value the permission stays ungranted in all the frames checked, just as with
        // false.
        std::optional<bool> granted;
        int framesLate;
        // Granted after 0, 1, 2 and 3 frames.
        bool after[4];
    } cases[] = {
        {true, 0, {true, true, true, true}},
        {false, 0, {false, false, false, false}},
        {true, 2, {false, false, true, true}},
        {std::nullopt, 0, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        ScriptedPermissions permissions;
        permissions.Script(kRecordAudioPermission, c.granted, c.framesLate);
        permissions.RequestUserPermission(kRecordAudioPermission);
        // The state is read before the frame advances, so the index equals the number of frames
        // passed. With framesLate at 2, reads 0 and 1 give false, and read 2, after two advances,
        // gives true.
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(permissions.HasUserAuthorizedPermission(kRecordAudioPermission),
                      c.after[frame])
                << c.framesLate << " frame " << frame;
            permissions.AdvanceFrame();
        }
    }
}

TEST(ScriptedPermissionsTest, UnscriptedRequestsAreGrantedAndNothingIsGrantedUnasked) {
    ScriptedPermissions permissions;
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission(kRecordAudioPermission));
    permissions.RequestUserPermission(kRecordAudioPermission);
    EXPECT_TRUE(permissions.HasUserAuthorizedPermission(kRecordAudioPermission));
    // Set takes effect without a new request or a frame, and can take back what was granted.
    permissions.Set(kRecordAudioPermission, false);
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission(kRecordAudioPermission));
    // Constructing the object is enough to make it the current one; no call installs it.
    EXPECT_EQ(Permissions::Current(), &permissions);
}

}  // namespace
}  // namespace engine::services
