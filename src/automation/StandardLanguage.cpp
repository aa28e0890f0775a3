#include "src/automation/Language.h"
#include "src/automation/StandardEntries.h"

namespace tovik::automation {

const Language& StandardLanguage() {
    static const Language language = [] {
        Language made;
        AddPointerCommands(made.commands);
        AddWaitCommands(made.commands);
        AddCheckCommands(made.commands);
        AddStateConditions(made.conditions);
        AddSoundConditions(made.conditions);
        AddEventConditions(made.conditions);
        return made;
    }();
    return language;
}

}  // namespace tovik::automation
