#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovik::recognition_rate {

// Words the child is asked to say that are alike: a step's distractors come from its group.
struct WordGroup {
    std::string name;
    std::vector<std::string> words;
};

// The speaking games' vocabulary in one language ("English" from en.json, "Spanish" from
// es.json) as the content's texts write it, lower case: the greeting, the numbers 0 to 20, the
// letter names, and the vocabulary words.
std::vector<WordGroup> GameVocabulary(const std::filesystem::path& contentDir,
                                      const std::string& language);

}  // namespace tovik::recognition_rate
