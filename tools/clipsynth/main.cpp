// clipsynth <output folder>: writes every sound clip of the game as "<name>.wav", then a stamp file
// that tells the build the folder is complete.
#include "ClipCatalogue.h"
#include "WavWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: clipsynth <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "clipsynth: cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    for (const ClipRecipe& clip : ClipCatalogue::All()) {
        Synth synth = clip.make();
        synth.Normalise(0.8f);
        if (!WavWriter::Write(folder / (clip.name + ".wav"), synth.Samples(), synth.SampleRate())) {
            return 1;
        }
    }
    std::ofstream(folder / ".clips.stamp") << "done\n";
    return 0;
}
