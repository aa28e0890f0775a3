#pragma once

#include "src/automation/Language.h"

// The groups of entries StandardLanguage() is made of, each kept beside the code it runs.
namespace tovik::automation {

// tap, drag, back, type, key, clear
void AddPointerCommands(Table<Command>& commands);
// wait, wait-real, wait-until
void AddWaitCommands(Table<Command>& commands);
// expect, mark, dump, screenshot
void AddCheckCommands(Table<Command>& commands);
// let
void AddValueCommands(Table<Command>& commands);
// seed, today, restart
void AddAppCommands(Table<Command>& commands);
// say, recognizer, permission
void AddSpeechCommands(Table<Command>& commands);

// scene, menu, stack, active, inactive, not
void AddStateConditions(Table<Condition>& conditions);
// text, subtitle, language
void AddTextConditions(Table<Condition>& conditions);
// sound, no-sound, music
void AddSoundConditions(Table<Condition>& conditions);
// profile
void AddProfileConditions(Table<Condition>& conditions);
// event, no-event
void AddEventConditions(Table<Condition>& conditions);
// recognizer, permission
void AddSpeechConditions(Table<Condition>& conditions);

// text, child, child-name, last-sound
void AddValues(Table<Value>& values);

}  // namespace tovik::automation
