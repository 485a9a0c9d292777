#pragma once

#include <string>
#include <vector>

namespace SoundGen
{

// Encodes mono samples in [-1, 1] at SAMPLE_RATE as an Ogg Vorbis file (variable bit rate,
// quality -0.1 to 1). The stream serial number is fixed, so the same samples always give the
// same bytes.
std::string EncodeOggVorbis(const std::vector<double>& samples, float quality, const std::string& title);

} // namespace SoundGen
