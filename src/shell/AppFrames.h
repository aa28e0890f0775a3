#pragma once

#include <filesystem>
#include <string>

namespace tovik {

class App;

// A running app that something else steps frame by frame: the automation driver, a benchmark.
class AppFrames {
public:
    virtual App& GetApp() = 0;
    virtual const App& GetApp() const = 0;
    // Runs one frame and draws it.
    virtual void StepFrame() = 0;
    // Writes the last frame drawn to a PNG file; the reason, or empty when it was written.
    virtual std::string SaveScreenshot(const std::filesystem::path& file) = 0;

protected:
    ~AppFrames() = default;
};

}  // namespace tovik
