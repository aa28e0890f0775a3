#pragma once

#include "src/automation/Language.h"

// The groups of entries StandardLanguage() is made of, each kept beside the code it runs.
namespace tovik::automation {

// tap, drag, back, type
void AddPointerCommands(Table<Command>& commands);
// wait, wait-real, wait-until
void AddWaitCommands(Table<Command>& commands);
// expect, mark, dump, screenshot
void AddCheckCommands(Table<Command>& commands);

// scene, menu, stack, active, inactive
void AddStateConditions(Table<Condition>& conditions);
// sound, no-sound
void AddSoundConditions(Table<Condition>& conditions);
// event, no-event
void AddEventConditions(Table<Condition>& conditions);

}  // namespace tovik::automation
