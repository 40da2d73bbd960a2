#include "PluginEditor.h"

#include <BinaryData.h>

#include <future>
#include <span>

namespace
{
/** Starts to fill the image cache, which keeps the images for as long as the jobs live. */
std::vector<std::future<juce::Image>> startDecodingArtwork()
{
    // The cache's first image starts its timer outside its lock, so that one cannot be left to the jobs.
    juce::ImageCache::getFromMemory (BinaryData::Tarvo_Logo_png, BinaryData::Tarvo_Logo_pngSize);

    std::vector<std::future<juce::Image>> jobs;

    for (const auto* name : std::span (BinaryData::namedResourceList, BinaryData::namedResourceListSize))
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (name, size);

        if (std::string_view (name).ends_with ("_png"))
            jobs.push_back (std::async (juce::ImageCache::getFromMemory, data, size));
    }

    return jobs;
}
} // namespace

juce::AudioProcessorEditor* Tarvo::createEditor()
{
    // Nearly all the time that the window takes to open goes to its images and to the first search
    // for a typeface, so these are done side by side.
    const auto artwork = startDecodingArtwork();
    juce::Font (juce::FontOptions()).getTypefacePtr();

    for (const auto& image : artwork)
        image.wait();

    return new AudioPluginAudioProcessorEditor (*this, *processorInfo);
}
