/*
 * Defines named, opaque juce::Colour constants for painting code to pick from: a large palette in
 * the nested JIS namespace, and two near-black surface colours directly in Colours. There are no
 * functions and no mutable state. A const at namespace scope has internal linkage, so each
 * translation unit that includes the header has its own copies, initialised in the order written
 * and before that unit's later statics. Inside Orvek_JUCE, a plain `Colours::` finds this
 * namespace first, so JUCE's own palette has to be written juce::Colours there.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Orvek_JUCE::Colours
{
/** A palette under the colour names of the Japanese Industrial Standards. Names that juce::Colours has
    too do not stand for the same colours. */
namespace JIS
{
// Reds, browns and oranges
const juce::Colour coralRed { 0xffef857d };
// The bytes of each literal run alpha, red, green, blue. Here ff is full opacity, ea is red 234,
// 55 is green 85 and 50 is blue 80. The leading ff matters: 0xea5550 alone would have alpha 0 and
// paint nothing.
const juce::Colour poppyRed { 0xffea5550 };
// Equal to poppyRed, but a separate literal: changing one leaves the other as it was.
// juce::Colours::red is the pure 0xffff0000, so swapping the namespace changes what is drawn.
const juce::Colour red { 0xffea5550 };
const juce::Colour tomatoRed { 0xffec5a3e };
const juce::Colour vermilion { 0xffe8562e };
const juce::Colour scarlet { 0xffe5391f };
const juce::Colour carrotOrange { 0xffee7230 };
const juce::Colour chineseRed { 0xffe2603a };
const juce::Colour terracotta { 0xffbb6a52 };
const juce::Colour cocoaBrown { 0xff6e4a3a };
const juce::Colour mahogany { 0xff6d3a2c };
// Much darker than the JUCE colour of the same name: 95, 52, 36 here against 210, 105, 30 there.
// Text that reads well on one may not on the other.
const juce::Colour chocolate { 0xff5f3424 };
const juce::Colour marron { 0xff6a2c1c };
const juce::Colour sepia { 0xff5e3a20 };
const juce::Colour coffee { 0xff775440 };
const juce::Colour brown { 0xff8c5c34 };
const juce::Colour burntSienna { 0xffb45a38 };
const juce::Colour amberRose { 0xffdcae9c };
const juce::Colour beigeRose { 0xffe6cfc2 };
const juce::Colour salmonPink { 0xfff4a58c };
const juce::Colour sahara { 0xffde9a72 };
const juce::Colour ashRose { 0xffe0b8ac };
const juce::Colour shellPink { 0xfff9d8cc };
const juce::Colour babyPink { 0xfffcebe4 };
const juce::Colour nailPink { 0xfffae0d6 };
const juce::Colour rawSienna { 0xffd47c38 };
const juce::Colour caramel { 0xffbe6c24 };
const juce::Colour sunset { 0xfff5a850 };
const juce::Colour cinnamon { 0xffbd8a62 };
// Shares its name with the C function tan(). After a using-directive for JIS at global scope, a
// plain `tan` can mean either and fails to compile, so qualify the name or import single colours
// instead.
const juce::Colour tan { 0xffc39460 };
const juce::Colour champagne { 0xffecdcc8 };
const juce::Colour peach { 0xfffad4b0 };
const juce::Colour cafeAuLait { 0xff9a7048 };
// Red 240, green 124, blue 8, which is redder and darker than JUCE's 255, 165, 0.
const juce::Colour orange { 0xfff07c08 };
const juce::Colour apricot { 0xfff6b676 };
const juce::Colour amber { 0xffc88a28 };
const juce::Colour bronze { 0xffa8702c };
const juce::Colour vanilla { 0xffe8ca9c };
const juce::Colour cork { 0xffc69c6c };
const juce::Colour burntUmber { 0xff6c4e34 };
const juce::Colour rawUmber { 0xff84642e };
const juce::Colour flesh { 0xfff8ceac };

// Yellows
const juce::Colour goldenYellow { 0xfff6b020 };
// Filed under the yellows though its name says orange. The groups only help a reader to find a
// colour; code cannot tell them apart, since they all share the one namespace.
const juce::Colour mandarinOrange { 0xfff49620 };
const juce::Colour marigold { 0xfff5a000 };
const juce::Colour ecruBeige { 0xfff2e2c8 };
const juce::Colour oyster { 0xffe8e0d0 };
const juce::Colour ochre { 0xffbc8838 };
const juce::Colour khaki { 0xffc4a468 };
const juce::Colour buff { 0xffd0b078 };
const juce::Colour saffronYellow { 0xfff8c840 };
const juce::Colour pumpkin { 0xffe69a28 };
const juce::Colour yellowOcher { 0xffc89a2c };
const juce::Colour blond { 0xfff0d48c };
const juce::Colour beige { 0xffecdab4 };
const juce::Colour biscuit { 0xffe6cea0 };
const juce::Colour leghorn { 0xfffce6a8 };
const juce::Colour sunshineYellow { 0xffffe848 };
const juce::Colour creamYellow { 0xfffff0b4 };
const juce::Colour naplesYellow { 0xfffcd870 };
const juce::Colour topaz { 0xffe8bc10 };
const juce::Colour chromeYellow { 0xfffcc400 };
const juce::Colour cream { 0xfff4e8bc };
const juce::Colour straw { 0xffead884 };
const juce::Colour jasmineYellow { 0xfff0dc78 };
const juce::Colour antiqueGold { 0xffbfa420 };
// Keeps some blue (112, 100, 24), where JUCE's olive has none (128, 128, 0), so this one looks
// browner.
const juce::Colour olive { 0xff706418 };
const juce::Colour oliveDrab { 0xff645c38 };
const juce::Colour jauneBrillant { 0xffffdc00 };
// The same value as jauneBrillant. Green is 220 rather than 255, which makes it warmer than
// juce::Colours::yellow.
const juce::Colour yellow { 0xffffdc00 };
const juce::Colour citrus { 0xffecdc40 };
const juce::Colour limelight { 0xfffcf49c };
const juce::Colour canaryYellow { 0xfffff462 };
// The same value as canaryYellow, so the two cannot mark different things side by side.
const juce::Colour mimosa { 0xfffff462 };
const juce::Colour lemonYellow { 0xfffff248 };
const juce::Colour melonYellow { 0xffe2e090 };
const juce::Colour chartreuseYellow { 0xffe0e440 };
const juce::Colour limeYellow { 0xffe8ecac };

// Greens
const juce::Colour limeGreen { 0xffcce468 };
const juce::Colour chartreuseGreen { 0xffbcdc38 };
const juce::Colour lettuceGreen { 0xffc4dc60 };
const juce::Colour oliveGreen { 0xff5c682c };
const juce::Colour mossGreen { 0xff748040 };
const juce::Colour grassGreen { 0xff74a030 };
// JUCE has springgreen, all in lower case, for a different colour. C++ names are case-sensitive,
// so the capital alone tells the two apart when both palettes are in scope.
const juce::Colour springGreen { 0xff98c840 };
const juce::Colour leafGreen { 0xff88b84c };
const juce::Colour whiteLily { 0xfff0f6dc };
const juce::Colour asparagusGreen { 0xffd4e6b8 };
const juce::Colour citronGreen { 0xff688c3c };
const juce::Colour meadowGreen { 0xff50983c };
const juce::Colour appleGreen { 0xffa4d488 };
const juce::Colour ivyGreen { 0xff508440 };
const juce::Colour spinachGreen { 0xff3e7438 };
const juce::Colour cactus { 0xff3c7c44 };
const juce::Colour skyGreen { 0xffbce0c0 };
const juce::Colour spearmint { 0xff78c488 };
const juce::Colour mintGreen { 0xff8cd0a0 };
const juce::Colour parrotGreen { 0xff38a438 };
const juce::Colour summerGreen { 0xff10984c };
const juce::Colour opalGreen { 0xffbce0cc };
const juce::Colour sprayGreen { 0xffa4d8c0 };
const juce::Colour bottleGreen { 0xff084c2c };
const juce::Colour cobaltGreen { 0xff3cb47c };
const juce::Colour evergreen { 0xff14583c };
const juce::Colour malachiteGreen { 0xff0c9c58 };
// Red 0, green 169, blue 96: lighter and bluer than juce::Colours::green, which is 0, 128, 0.
const juce::Colour green { 0xff00a960 };
const juce::Colour emeraldGreen { 0xff08a870 };
const juce::Colour forestGreen { 0xff287c54 };
const juce::Colour viridian { 0xff108464 };
const juce::Colour hollyGreen { 0xff0c6448 };
const juce::Colour billiardGreen { 0xff045c40 };
const juce::Colour chromeGreen { 0xff14523c };
const juce::Colour antiqueGreen { 0xff588c78 };

// Blue-greens
const juce::Colour waterGreen { 0xffa8d4c8 };
const juce::Colour iceGreen { 0xffb4e0d4 };
const juce::Colour turquoiseGreen { 0xff089880 };
const juce::Colour seaGreen { 0xff18a890 };
const juce::Colour peppermintGreen { 0xff20b098 };
const juce::Colour peacockGreen { 0xff00a094 };
const juce::Colour nileBlue { 0xff34b0ac };
const juce::Colour saxeBlue { 0xff488c98 };
const juce::Colour slateGreen { 0xff406c6c };
const juce::Colour tealGreen { 0xff04686c };
const juce::Colour aquaGreen { 0xff88c4c0 };
const juce::Colour aquamarine { 0xff68c4c0 };
const juce::Colour peacockBlue { 0xff009ca8 };
// Darker than JUCE's turquoise: 20, 168, 176 against 64, 224, 208.
const juce::Colour turquoise { 0xff14a8b0 };
const juce::Colour capriBlue { 0xff0890ac };
const juce::Colour cambridgeBlue { 0xff40b0c0 };

// Blues
const juce::Colour turquoiseBlue { 0xff08b0d0 };
const juce::Colour horizonBlue { 0xff82cddd };
const juce::Colour summerShower { 0xffa1d8e2 };
// The digit keeps this apart from horizonBlue, since one namespace cannot define a name twice. The
// colours differ: 161, 216, 230 here and 130, 205, 221 there. It is much nearer to summerShower,
// from which it differs only in blue, 230 against 226.
const juce::Colour horizonBlue2 { 0xffa1d8e6 };
const juce::Colour ceruleanBlue { 0xff088cbc };
const juce::Colour duckBlue { 0xff087098 };
const juce::Colour marineBlue { 0xff045c88 };
const juce::Colour madonnaBlue { 0xff0c5080 };
const juce::Colour egyptianBlue { 0xff1070ac };
const juce::Colour babyBlue { 0xffbbe2f1 };
const juce::Colour skyBlue { 0xff98d4f0 };
const juce::Colour shadowBlue { 0xff7498b0 };
// Not the full-strength mix of green and blue that JUCE calls cyan (0, 255, 255): this is 0, 161,
// 233, clearly a blue.
const juce::Colour cyan { 0xff00a1e9 };
const juce::Colour yachtBlue { 0xff409ccc };
const juce::Colour chalkBlue { 0xff6ca8d0 };
const juce::Colour pigeonBlue { 0xff8cb0d0 };
const juce::Colour smokeBlue { 0xffa4bcd4 };
const juce::Colour frostyBlue { 0xffc0dcf0 };
const juce::Colour bleuAcide { 0xff0470b8 };
const juce::Colour cobaltBlue { 0xff0068b7 };
// Equal to cobaltBlue. Comparing two juce::Colour objects compares their values, so a lookup from
// colour back to name cannot tell such pairs apart.
const juce::Colour sapphireBlue { 0xff0068b7 };
const juce::Colour spectrumBlue { 0xff0075c2 };
// Equal to spectrumBlue. With green at 117 and blue at 194, it is far lighter than the pure 0, 0,
// 255 of juce::Colours::blue.
const juce::Colour blue { 0xff0075c2 };
const juce::Colour zenithBlue { 0xff4894d4 };
const juce::Colour heavenlyBlue { 0xff6ca0d8 };
const juce::Colour orchidGray { 0xffbcc4d8 };
const juce::Colour powderBlue { 0xffbcd0e8 };
const juce::Colour lightBlue { 0xffb0ccec };
// A second, deeper colour beside babyBlue: 162, 194, 230 against 187, 226, 241. The digit is part
// of the name, not a shade level.
const juce::Colour babyBlue2 { 0xffa2c2e6 };
const juce::Colour dayDream { 0xffa4b8e0 };
const juce::Colour salviaBlue { 0xff90a8d8 };
const juce::Colour hyacinthBlue { 0xff7898d0 };
const juce::Colour hyacinth { 0xff708cc8 };
const juce::Colour midnightBlue { 0xff041c44 };
const juce::Colour navyBlue { 0xff1c2c58 };
const juce::Colour prussianBlue { 0xff192f60 };
// Equal to prussianBlue, and again a literal of its own.
const juce::Colour ironBlue { 0xff192f60 };
// A dark blue (12, 60, 124), whereas JUCE's indigo is a purple (75, 0, 130).
const juce::Colour indigo { 0xff0c3c7c };
const juce::Colour inkBlue { 0xff083c8c };
const juce::Colour orientalBlue { 0xff28489c };
const juce::Colour ultramarineBlue { 0xff3c4ca8 };
const juce::Colour ultramarine { 0xff4440a8 };

// Violets and purples
const juce::Colour wistaria { 0xff8c90cc };
const juce::Colour blueLavender { 0xffa4a4d8 };
const juce::Colour pannsy { 0xff4c3c94 };
// A deep blue-purple (92, 64, 156). JUCE's violet is a light pinkish one (238, 130, 238), so the
// two need opposite text colours.
const juce::Colour violet { 0xff5c409c };
const juce::Colour heliotrope { 0xff9074bc };
const juce::Colour deepRoyalPurple { 0xff48246c };
const juce::Colour grape { 0xff582868 };
const juce::Colour mauve { 0xff945ca4 };
const juce::Colour iris { 0xffb494c8 };
const juce::Colour lilac { 0xffccb4d8 };
const juce::Colour lavender { 0xffc4b4d8 };
const juce::Colour crocus { 0xffb898c8 };
const juce::Colour lavenderMauve { 0xffb48cb8 };
const juce::Colour purple { 0xff9858a0 };
const juce::Colour royalPurple { 0xff7c1c84 };
const juce::Colour raisin { 0xff683858 };
// Dark, at 108, 36, 92, where JUCE's plum is pale, at 221, 160, 221.
const juce::Colour plum { 0xff6c245c };
const juce::Colour raspberry { 0xff881c54 };
const juce::Colour framboise { 0xff9c1c60 };
const juce::Colour dahliaPurple { 0xffa41868 };
const juce::Colour orchidPurple { 0xffb03484 };

// Pinks and deep reds
const juce::Colour raspberryRed { 0xffa41848 };
const juce::Colour orchid { 0xffd8a0cc };
const juce::Colour lilla { 0xffe0b8d8 };
const juce::Colour roseTendre { 0xffe8b0cc };
const juce::Colour orchidPink { 0xffdc84b4 };
const juce::Colour cyclamenPink { 0xffd8509c };
// Blue is only 127 against red 228, so it leans to red; JUCE's magenta has both at 255.
const juce::Colour magenta { 0xffe4007f };
const juce::Colour bougainvillaea { 0xffe02c8c };
const juce::Colour ruby { 0xffc41064 };
const juce::Colour claret { 0xff902048 };
const juce::Colour azalee { 0xffdc6098 };
const juce::Colour cosmos { 0xffe070a0 };
const juce::Colour lotusPink { 0xffe088ac };
const juce::Colour oldOrchid { 0xffdca8c0 };
const juce::Colour roseMist { 0xffdcc0cc };
const juce::Colour roseDragee { 0xffe8c4d0 };
const juce::Colour cherryPink { 0xffec7098 };
const juce::Colour opera { 0xffe8508c };
const juce::Colour roseRed { 0xffe8547c };
const juce::Colour oldLilac { 0xffb08094 };
const juce::Colour cocoa { 0xff9c747c };
const juce::Colour wineRed { 0xffa83458 };
const juce::Colour garnet { 0xff701c30 };
const juce::Colour cochinealRed { 0xffb02c50 };
const juce::Colour strawberry { 0xffe73562 };
// Equal to strawberry, and distinct from ruby, which is darker and more purple.
const juce::Colour rubyRed { 0xffe73562 };
const juce::Colour carmine { 0xffd40838 };
const juce::Colour signalRed { 0xffe8343c };
const juce::Colour burgundy { 0xff6c2434 };
const juce::Colour bordeaux { 0xff64242c };
const juce::Colour camellia { 0xffdc5070 };
const juce::Colour rose { 0xffe85868 };
const juce::Colour rosePink { 0xfff49cac };
const juce::Colour pink { 0xfff4b4bc };
const juce::Colour flamingoPink { 0xfff4a8a8 };
const juce::Colour oldRose { 0xffe09094 };
const juce::Colour pinkAlmond { 0xffe4b0b0 };
const juce::Colour roseDust { 0xffe4c4c0 };

// Whites, greys and blacks
const juce::Colour white { 0xffffffff };
// Blue is the highest channel (250, 252, 255), which gives a cool tint. Whites in this group
// differ by a few steps per channel, so they show mainly when next to each other.
const juce::Colour snowWhite { 0xfffafcff };
const juce::Colour pinkWhite { 0xfffef4f6 };
const juce::Colour milkyWhite { 0xfffffef8 };
const juce::Colour amberWhite { 0xfffff8f0 };
const juce::Colour lavenderIce { 0xfff6f4fc };
const juce::Colour pearlWhite { 0xfff8f6f0 };
const juce::Colour ivory { 0xfff8f4e4 };
const juce::Colour powderPink { 0xfff6ecec };
const juce::Colour silverWhite { 0xfff0f0f0 };
const juce::Colour frostyGray { 0xffe8ecec };
const juce::Colour silverPink { 0xffeee8e8 };
const juce::Colour beigeCameo { 0xffeee8e0 };
const juce::Colour ecru { 0xffeee6d8 };
const juce::Colour pinkBeige { 0xffecdcd4 };
const juce::Colour frostyWhite { 0xffe8f0ec };
const juce::Colour oysterWhite { 0xffece8e0 };
const juce::Colour wisteriaMist { 0xffd4d4e0 };
const juce::Colour cloud { 0xffd4d8dc };
const juce::Colour moonGray { 0xffd4d8d4 };
const juce::Colour chinaClay { 0xffd4dcd0 };
const juce::Colour sandBeige { 0xffdcd4c8 };
const juce::Colour orchidMist { 0xffd4ccd8 };
const juce::Colour reedGray { 0xffd0d4cc };
const juce::Colour skyGray { 0xffc8d0d4 };
const juce::Colour lavenderGray { 0xffbcbccc };
// Slightly blue, at 200, 200, 204. pearlGray below has the same red and green but blue 196, so it
// turns slightly yellow instead.
const juce::Colour silver { 0xffc8c8cc };
const juce::Colour pearlGray { 0xffc8c8c4 };
const juce::Colour sandGray { 0xffc8c4bc };
const juce::Colour marbleGray { 0xffc0c4c4 };
const juce::Colour opalGray { 0xffbcc0bc };
const juce::Colour frenchGray { 0xff9ca4ac };
const juce::Colour mist { 0xffb4b0b4 };
const juce::Colour ashBlond { 0xffb8b4a8 };
const juce::Colour fog { 0xffacb0b4 };
const juce::Colour beigeGray { 0xffb0a89c };
const juce::Colour silverGray { 0xffb0b0b0 };
const juce::Colour stormGray { 0xffa4a8ac };
const juce::Colour greenFog { 0xffa8b0a8 };
const juce::Colour ashGray { 0xffa0a09c };
const juce::Colour roseGray { 0xff9c8c88 };
const juce::Colour elephantSkin { 0xff948c84 };
const juce::Colour battleshipGray { 0xff888c90 };
const juce::Colour stoneGray { 0xff8c8880 };
const juce::Colour mossGray { 0xff7c8074 };
const juce::Colour doveGray { 0xff7c7880 };
// A neutral grey, its three channels equal at 125, three steps below juce::Colours::gray at 128.
const juce::Colour gray { 0xff7d7d7d };
const juce::Colour steelGray { 0xff707078 };
const juce::Colour ivyGray { 0xff646c64 };
const juce::Colour slateGray { 0xff606468 };
const juce::Colour graphite { 0xff544c50 };
const juce::Colour charcoalGray { 0xff4c484c };
const juce::Colour taupe { 0xff504844 };
// A warm near-black, 36, 20, 14, which shows as brown beside the true black below.
const juce::Colour lampBlack { 0xff24140e };
// Zero in each colour channel but still opaque, because alpha is ff. This value is the same as
// juce::Colours::black, as white is the same as juce::Colours::white. For a translucent shade,
// withAlpha() returns a changed copy and leaves the constant alone.
const juce::Colour black { 0xff000000 };
} // namespace JIS

/** Behind windows, panels and value bubbles. */
const juce::Colour backgroundBlack { 0xff080808 };

/** Behind pop-up menus. */
const juce::Colour warmblack { 0xff222222 };
} // namespace Orvek_JUCE::Colours
