/*
 * Moves audio and pictures between disk and memory. Reading checks a WAV file step by step, from
 * opening to decoding, and throws at the first step that fails, so a returned clip holds at least
 * one sample. Writing encodes the whole file in memory first and leaves the disk to writeBytes().
 */
#include "Files.h"

#include "Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace host
{
namespace
{
Failure cannotRead (const juce::File& file, const juce::String& reason)
{
    return Failure ("cannot read " + file.getFullPathName() + ": " + reason);
}

Failure cannotWrite (const juce::File& file, const juce::String& reason)
{
    return Failure ("cannot write " + file.getFullPathName() + ": " + reason);
}

/** JUCE's encoders ignore a full disk, so they encode into memory and this does the writing. */
void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    std::ofstream stream (file.getFullPathName().toStdString(), std::ios::binary);
    stream.write (bytes.begin(), static_cast<std::streamsize> (bytes.getSize()));
    // Closing flushes what the stream still buffers, so a disk that fills up only now is still
    // caught by the test below.
    stream.close();

    if (! stream)
        throw cannotWrite (file, std::strerror (errno));
}
} // namespace

Clip readWav (const juce::File& file)
{
    auto stream = std::make_unique<juce::FileInputStream> (file);

    if (stream->failedToOpen())
        throw cannotRead (file, stream->getStatus().getErrorMessage());

    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr)
        throw cannotRead (file, "it is not a WAV file");

    if (reader->numChannels > 2)
        throw cannotRead (file, "it is neither mono nor stereo");

    // One second of 16-bit stereo at 48000 Hz claims 48000 * 2 * 2 = 192000 bytes; a file smaller
    // than its own claim has lost its end.
    if (reader->lengthInSamples * reader->numChannels * (reader->bitsPerSample / 8) > file.getSize())
        throw cannotRead (file, "it is cut short");

    // AudioBuffer counts samples in an int, so this has to come before the cast below.
    if (reader->lengthInSamples > std::numeric_limits<int>::max())
        throw cannotRead (file, "it is too long");

    Clip clip { { static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples) },
                reader->sampleRate };

    if (clip.audio.getNumSamples() == 0 || ! reader->read (&clip.audio, 0, clip.audio.getNumSamples(), 0, true, true))
        throw cannotRead (file, "it holds no audio");

    return clip;
}

void writeWav (const juce::File& file, const Clip& clip)
{
    juce::MemoryBlock bytes;
    // The writer owns the memory stream. Destroying it finishes both, and only then does the block
    // hold the complete file.
    std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        new juce::MemoryOutputStream (bytes, false), clip.sampleRate, clip.audio.getNumChannels(), 32, {}, 0));

    writer->writeFromAudioSampleBuffer (clip.audio, 0, clip.audio.getNumSamples());
    writer.reset(); // completes the header
    writeBytes (file, bytes);
}

void writePng (const juce::File& file, const juce::Image& image)
{
    juce::MemoryOutputStream bytes;
    juce::PNGImageFormat().writeImageToStream (image, bytes);
    writeBytes (file, bytes.getMemoryBlock());
}
} // namespace host
