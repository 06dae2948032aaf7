/*
 * Stores the game settings as a flat JSON object and reads them back. Reading starts from default
 * settings and replaces them member by member; a damaged switch falls back quietly, while a level
 * of the wrong type stops the reading with an exception.
 */
#include "domain/models/settings.h"

#include "domain/models/unreadable_data_exception.h"

namespace snoopwick {
namespace {

// True unless the member is exactly false (an absent or damaged switch stays on).
bool onUnlessFalse(const Json& object, const char* key) {
    const auto it = object.find(key);
    // The text "false", 0 and null differ from the JSON value false, so they leave the switch on.
    return it == object.end() || *it != Json(false);
}

}  // namespace

Json GameSettings::toJson() const {
    return Json{{"level", std::string(nameOf(level))},
                {"narration", narration},
                {"captions", captions},
                {"sounds", sounds},
                {"music", music},
                {"reduceMotion", reduceMotion}};
}

GameSettings GameSettings::fromJson(const Json& object) {
    GameSettings settings;
    if (const auto level = object.find("level"); level != object.end()) {
        if (!level->is_string()) throw UnreadableDataException("The settings' level is not a text");
        settings.level = challengeLevelFromName(level->get<std::string>());
    }
    settings.narration = onUnlessFalse(object, "narration");
    settings.captions = onUnlessFalse(object, "captions");
    settings.sounds = onUnlessFalse(object, "sounds");
    settings.music = onUnlessFalse(object, "music");
    const auto reduceMotion = object.find("reduceMotion");
    // The opposite rule to the other switches: this one defaults to off, so only an exact true
    // turns it on.
    settings.reduceMotion = reduceMotion != object.end() && *reduceMotion == Json(true);
    return settings;
}

}  // namespace snoopwick
