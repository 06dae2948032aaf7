/*
 * Fills a pack's cue tables and writes matching tone files under the temporary folder that serves
 * as the asset root, so that each path in the pack leads to a real sound.
 */
#include "support/built_in_sounds.h"

#include "support/tone_files.h"

namespace snoopwick::testing {

std::optional<std::string> BuiltInSounds::make() {
    pack_.origin = PackOrigin::bundled;
    pack_.root = "assets/content/quillmoor";
    pack_.globalCues = {{"clueFound", "audio/clue_found.wav"},
                        {"hint", "audio/hint.ogg"},
                        {"townAmbience", "audio/town_ambience.ogg"}};
    pack_.caseCues = {{"case-1", "audio/cases/case_001.wav"}};

    const auto audio = folder_.path() / "assets" / "content" / "quillmoor" / "audio";
    writeToneWav(audio / "clue_found.wav", 0.3);
    writeToneWav(audio / "cases" / "case_001.wav", 0.3);
    // The source of both ogg files. It lies outside the pack's root, so no cue names it.
    writeToneWav(folder_.path() / "tone.wav", 0.3);
    if (auto problem = encodeOggWithSox(folder_.path() / "tone.wav", audio / "hint.ogg"))
        return problem;
    return encodeOggWithSox(folder_.path() / "tone.wav", audio / "town_ambience.ogg");
}

}  // namespace snoopwick::testing
