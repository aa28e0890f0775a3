/*
 * Puts together the one shared language of commands, conditions and values from its groups.
 */
#include "src/automation/Language.h"
#include "src/automation/StandardEntries.h"

namespace tovik::automation {

const Language& StandardLanguage() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls. C++ runs this initialization once, even with several threads calling.
    static const Language language = [] {
        Language made;
        AddPointerCommands(made.commands);
        AddWaitCommands(made.commands);
        AddCheckCommands(made.commands);
        AddValueCommands(made.commands);
        AddAppCommands(made.commands);
        AddSpeechCommands(made.commands);
        AddStateConditions(made.conditions);
        AddTextConditions(made.conditions);
        AddSoundConditions(made.conditions);
        AddProfileConditions(made.conditions);
        AddEventConditions(made.conditions);
        AddSpeechConditions(made.conditions);
        AddValues(made.values);
        return made;
    }();
    return language;
}

}  // namespace tovik::automation
