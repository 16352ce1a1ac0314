#include "Engine/Audio/Onsets.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDecoder.h"
#include "Engine/Audio/Fourier.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <ranges>

// An onset is a peak in the spectral flux: how much louder the bands of a musical scale have just become. In sparse
// music whose notes ring, the partials of a fading chord beat against one another and swell again, and a vibraphone's
// motor or a singer's vibrato swells them too; the sparser the music around a peak, the more it must also stand out
// from the song's strong attacks and from the flux that it mostly has, the flicker of its hiss or vibrato, and the more
// of its rise must lift its bands above what they and their neighbours held a moment before. What a band holds fades
// slowly, as a ringing note does, but fast once the band has fallen far under it, for then its note was stopped, as a
// bow stops when the next note begins. How sparse the music is comes from the strong attacks alone, measured against
// the loudest attack of each few seconds and the song's median flux, so that the flicker of a recording's hiss counts
// for nothing there, even where the hiss is loud; nor does one that lifts no band beyond the most that the band's own
// hiss reaches, for where the hiss sounds alone every band flickers, and its flicker tops the song's median flux three
// times over now and then, where the music kept most bands steady. Nor does a held voice's vibrato crest that tops it
// so: one that renews no four bands at once, lifts none far over its dip before it, and is far softer than the last
// attack of the seconds before it that did renew four.
//
// A peak must top the flux of the 80 ms before it, so that a room's first echoes are no onsets, unless it lifts its
// bands above what they held, or it follows a strong attack by no more than the 100 ms over which that lifts the mean
// flux, and keeps some of its rise for 60 ms above what its bands had kept for as long, which the attack's burst is too
// short to lift, as a soft low note does just after a loud one and an echo does not. Such a note must stand out from
// the median flux around it, which the loud attack cannot lift as it lifts the mean: three times over in sparse music,
// more where it is dense, as other notes and echoes crowd it, though it may be far softer than the song's strong
// attacks. Three times over is enough there too if it lifts a band far above the loudest that it and its neighbours
// were in the 80 ms before, as a note struck once the loud one's burst has passed does, while the loud note's ringing
// and its room's echo only fall from what the burst left; or if a hammer's or a pluck's knock lifts many bands at once
// and one of them by 3.5 dB so, though its partials only regain what the loud note left ringing in them, as a beating
// partial does in its own band alone. It need not top the median at all if its bands keep their rise for 200 ms clear
// of the most that the hiss in each keeps so long, as a held note does and the flicker of a steady hiss does not. As
// far as the music is sparse, what they keep so counts for nothing if it is the loud note's own swell after its bite,
// as a bow settles into the string: where the lowest band that keeps a good share of it and the band that keeps most
// are both partials that the bite lit, or the band beside one that vibrato reaches, or where that lowest band holds a
// harmonic of the band that the bite lit loudest, its pitch, as the upper partials do that swell in after a scratchy
// bite which lit the pitch alone. Where the loud attack was heard as a note and two bands or more swell 3.5 dB so above
// the loudest that they and their neighbours were in the 80 ms before, past all that the bite lit, its pitch may also
// swell on with upper partials that the bite left far under, or in a hall whose echo of the note before still rings
// louder than the bite: where the band that keeps most is the band that the bite lifted most above what it held before
// the attack, or the band beside it, or a harmonic of it, and no band beneath that pitch keeps a good share, it is that
// note's own swell too, for the bow drives its partials past the bite together, where a note struck just after it
// renews one band so at most among those that the loud one left ringing. A new note brings partials of its own, and its
// fundamental is seldom one of the loud note's, nor a harmonic of it, for a soft note beneath a loud one lies under its
// pitch. Either way it must lift a band by 3.5 dB so above the loudest that it was in the 80 ms before, or keep some of
// its rise for 200 ms clear of the hiss, for a limiter letting its gain back up after the burst, and a hall's echo of
// the burst swelling in, only lift the bands back towards what the burst had lit, and keep none of that for so long.
// Nor does what the loud note's own swell keeps count there: an organ's pipe still speaks into its partials a moment
// after its attack, and never fades.
//
// Every peak in sparse music must stand out from that median as well, three times over, for the bands of a held note
// swell in turn there with its vibrato; or from the median of the 100 ms before it if that is less, for a note bowed in
// slowly keeps rising after its peak, and its own swell and vibrato lift the flux after it, where before it only the
// note held until then, or its echo and the hiss, flicker. Every other peak must also lift one band at least above the
// loudest that it and its neighbours were in the 80 ms before: the partials of a struck bell, or of strings left
// ringing, beat, dipping and swelling back as the next notes are struck, but they only regain what they had, which a
// new note tops. As far as the music is sparse, it must also lift one band by 3.5 dB so above the loudest that it and
// its neighbours were in the 150 ms before: a hall's echo may cancel a held voice's partials for some 100 ms, longer
// than the first echoes reach, and they swell back to their own level at their own pitch, where a new note's partials
// move or come in anew. A soft note between louder ones struck ten a second may not, for they leave more in its bands
// than it brings, but it lifts all of them at once, far above the median flux around it, where a beating partial swells
// alone: nine times over, or three times over as in sparse music if a hammer's or a pluck's knock lifts many bands at
// once, however soft its partials are. Where the music is dense, it need not top the mean flux around it, which those
// louder notes set and lift as a loud attack lifts the mean in its wake. Where the music is wholly sparse, a peak need
// stand out neither three times over from the median around it nor from the song's strong attacks and the flux that it
// mostly has, if it tops twice the mean and the median flux around it, three fifths of its rise lift its bands above
// what they held, and they keep an eighth of it for 60 ms: an organ's chord held into the next, and the hall's echo of
// it, keep lit the partials that the next chord shares with it, so a softer chord lifts few bands and stands out little
// from the flicker of the hiss around it, but what it lifts is new and lasts, where a vibrato's crest mostly regains
// what its partials held a moment before and the hiss's flicker keeps nothing.
//
// A strong attack that lifts a band 8 dB over the 80 ms before, and tops the flux of the 100 ms before it, as the first
// echoes of a loud attack do not, need not lift its bands above what they held: a note bowed a semitone from a louder
// one that has just stopped stays under what that one left held in its bands, where the room's echo kept them from
// falling far, yet it rises far above the echo, as a beating partial does not. Nor need one that tops the 100 ms before
// so and renews four bands or more by 3.5 dB so at once: a bell struck again soon after a louder strike only regains
// what that one left held in its bands, as it still rings or fades from its damper, but its knock and its own partials
// renew several at once, where a beating partial swells back in its own band alone and a bowed note's crest renews
// three at most.
//
// A peak that is no strong attack and lifts no band by 3.5 dB so, as a hall's late echoes swell between fast notes, a
// released key bumps and a bell's partials beat, must keep the pulse of the strong attacks of the second around it,
// most of them a whole number of half-beats away, and two of them at least, as a soft voice under a chorus does, for a
// held voice's swell back in its hall's echo lies so from a single one by chance; and so must one that lifts a band so
// but, as far as the music is sparse, none by 1.3 dB above the most that it held since the last onset, for a held
// voice's partials that have sunk a while in its hall's echo swell back to their own level at their own pitch, where a
// new note's partials move to bands of their own or come in above that; and so must any peak that lifts no band by 8 dB
// so within 250 ms after an attack that it does not top by half again, for a bowed note still grows for a vibrato cycle
// after its attack, a little at each crest, and a slow vibrato's cycle is a quarter of a second; but not a strong
// attack that lifts four bands or more by 3.5 dB so at once, as a bell struck again while the louder strike still rings
// does with its knock and its own partials, where a crest only swells the partials that the bowed note already sounds
// back towards what they held at the last one. Nor need a peak that brings a pitch of its own, heard finer than the
// bands, from the sum of each pitch's partials over a vibrato's cycle: where the pitch that gains most after it barely
// sounded since that attack, and lies beyond the vibrato's reach from the pitch that the last note brought, it is a new
// note, though it comes in under the last one's crest; a crest swells the pitch that its note sounds from its attack
// on, and a note that came in under the last one, which may take over only at its crest, brought its pitch at its own
// onset. A peak that brings a pitch of its own since the last peak of the 250 ms before it need not stand out from the
// mean flux around it either, which the last note's crests lift, nor keep its share of rise above what its bands held,
// which the last note left ringing in the room, nor lift a band by 3.5 dB so above the loudest of the 150 ms before: a
// short note leaping from the last one, as a line of them does, lights bands beside those that the last notes' partials
// and their room's echo lit a moment before, and its own partials, coming in under the last one's crest, may top them
// by less, where a held voice swelling back in its hall's echo brings back the pitch that its own note brought. Where
// the music is not wholly sparse, a peak that tops by a tenth the flux of the 300 ms either side of it, beyond its own,
// is no such growth, nor need it stand out from the median around it as far as the music is sparse, nor keep its share
// of rise above what its bands held: a note bowed after the last one, even an octave from it, whose partials the last
// one already sounds, stands above the crests of the last note's vibrato and of its own, where each crest has another
// as high a vibrato's cycle before or after it, or its note's attack. Where the music is wholly sparse, no crests crowd
// a held voice's swell back in its hall's echo, which may stand as far above the flicker of the hiss around it. Nor is
// a peak so if it lifts no band beyond the most that the band's own hiss reaches, for a loud hiss's flicker stands as
// far above the flicker around it now and then. The beat is what the gaps between strong attacks are most often a
// multiple of, beyond chance, and where none is so far beyond chance, as in a line played at no steady beat, there is
// no pulse to keep.
//
// Where a peak must lift a band above the loudest of the 80 ms before, or by 3.5 dB so to be spared the pulse, the band
// must also rise, as far as the music is sparse, above the most that its own hiss reaches. A band sums a few bins of
// the spectrum, the lowest a single one, and its hiss flickers as a chi-squared of two degrees of freedom a bin: a
// single bin's some 18 dB over its tenth percentile now and then, a wide band's a few dB, where a note lifts its band
// far over its hiss. The hiss is what a band keeps nine slices in ten, which sparse notes seldom reach. Before the
// music begins, with the first strong attack that lifts a band 1.3 dB above the most that its hiss reaches, a band
// must rise so above its hiss however dense the music after it and however far the peak stands above the flux around
// it, for the seconds around a peak there hold only the attacks that follow, and until then its bands hold the hiss
// alone, whose flicker lifts one 3.5 dB over its 80 ms before now and then, and now and then many at once, three times
// over the flicker around it, as a note struck anew stands out. Where less than 80 ms of measured flux lie before
// a peak, as in a recording's first moments, they are too short to have held the most that the hiss flickers to, and
// the band must rise 3.5 dB above that most, as a note's partials do. Once the music has stopped, where no two bands
// have kept their level for 60 ms above the most that their hiss reaches for 2 s, longer than a rest between notes,
// the hiss sounds alone again, and its flicker now and then lifts many bands at once as far as a strong attack, and
// one of them 3.5 dB over the 150 ms before, in music as sparse as it gets; but it lifts none 6.5 dB above the most
// that the band's own hiss reaches, where a note that begins the music again lifts its partials far over the hiss.
//
// A note that comes in beneath a strong attack in sparse music, as a bowed one that swells in slowly, may make no peak
// of its own, or a late one, but it lights the bands beneath the loud note's lowest partial and keeps them lit, far
// above what they and their neighbours kept through the loud note's burst, which the loud note's own swell never does,
// for it lifts its own partials. A note far softer lights them less, but where they dip after the burst and rise again,
// it lights bands that were dark through the burst, each by more than it held there, a third as much all told, where
// the loud note swelling as the bow drives it harder only lifts what its partials already spilled into the bands
// beneath them, by less than they held. Its onset is where those bands were lowest after the burst, from where they
// rose, each counted by what it gains: a loud note's fundamental, weak in the bite, may lie just beneath its lowest
// partial and swell in all through the soft note's rise, but where the note before had held it, it gains little; and an
// octave beneath that partial, where the bite left it weak, it may ring on as loud as the loudest, and then counts for
// nothing. Where the bands rose from the burst on, they may be the loud note's own swell, which lifts them by less than
// a note beneath must light them, or its partials regaining what the burst lit, as a bell's do through a limiter, which
// lift only bands that the burst had lit. Where they gain as much as a note beneath must light them, and those that
// gain more than they had held, each alone, a third as much, a note came in as the burst ended, though its partials, an
// octave or so under the loud note's, may lie where the bite lit the bands nearly as loud as the soft note ever does,
// so that few were dark. It is heard where its partials emerge from the burst, as a note struck just after the loud one
// is, or else as the burst ended. Where those that gain more than they had held gain as much as a note beneath must
// light, they were dark, and the note lit them, heard where they were lowest; a partial of the loud note ringing on
// beneath its lowest, as a violin's fundamental under its second, keeps about what it held through the burst, and tells
// nothing. A peak found near the onset that tops what its bands held is moved there, for it came once the note had
// swelled above the burst, unless the bands had not dipped after the burst, for then they tell that a note came in, not
// where, or unless the strong attack was heard as no note: a held voice's partials swelling back in its hall's echo
// just before the next note, as far as a strong attack, hid no note's rise beneath a burst of their own, and the next
// note, leaping down beneath them, is heard where it peaks. Where the bands were lowest is the onset itself, for they
// rise from the next slice on, where the flux peaks a moment after an onset, as its attack fills the window.
//
// A soft note struck just after a strong attack in sparse music, as a bass note beneath a piano's melody in a hall,
// lights its bands no further than the burst and the hall's echo of it did, or too few of them to have swelled in
// beneath it, but its partials emerge from the burst: they keep more half a second on than they held before the attack,
// even where they beat, for a beat empties a band only for a moment around each trough; they have fallen less from the
// burst than the bands around them, and they regain that level from where they were lowest together, which is its
// onset. They regain it together, too, for the note lifts them all from there, and they mostly stay above that trough:
// where they mostly keep no more later than they held there, some only regained what a limiter's gain or a beat took
// from a partial that rang on, while the rest faded, as the loud note's thump and its hall's echo of the burst do, and
// no note came in. A bell's lower partials, lit by its own strike, also dip and swell back, but they beat for longer
// and are louder later than just after the strike for most of the while, where a struck note's bands, though their
// partials beat and crest above it now and then, mostly stay under it, or a little above it where the note is held by
// the pedal in a hall, as the hall's answer to it builds. Not so where they were lowest just after the loud note's flux
// peak: a limiter that ducked the burst lets its gain back up from there, lifting a note held on beneath it. For
// either, beneath the loud note is beneath its lowest partial that rings on nearly as loud as its loudest: a pick's, a
// hammer's or a bow's knock lights the bands beneath the string as far for a moment, but its thump dies with the burst,
// whatever follows. Where its partials were lowest together within 20 ms of the loud note's flux peak, yet each still
// held 8.7 dB more there than before the attack, they never fell back from the burst but rose with it: a chord's low
// note, rolled by the hand a moment after its top one, is one strike with it, heard once, where a note struck after the
// burst lifts partials that the burst's fade has left about as low as they were before it.
//
// Where a longer echo of the burst still lights some of those partials a little above the bands a few away as the note
// comes in, they are read once more: a band the burst lit so, by less than a bell's strike lights its own lower
// partials, also counts if it still keeps more than it held before the attack 700 to 900 ms on, as a note held through
// the echo does and the echo does not, unless it is the loud note's own weak fundamental. Two such bands at least must
// keep so, the trough must lie 40 ms after the attack or later, for the echo's first fall is no note's, and half the
// regain suffices; but the bands must then mostly keep more above their trough, by nearly twice as much, and more where
// more bands were picked, for a bell's lower partials, swelling back for long where its strike lit some of them as
// little, lift only a few of the many bands picked, and a limiter's regain lifts two of them by less.
//
// A soft note that comes in an octave or an octave and a semitone beneath a held loud note, as a violin's soft one
// bowed under a loud one, lights the bands beneath the loud note too little to be heard there, nor makes a peak of its
// own, for half its partials lie on the loud note's, or beside them within its vibrato. But its odd partials fall
// between the loud note's, where a held note's spectrum is dark, and 300 to 500 ms on they peak there far higher above
// the spectrum beside them than anything did before the attack: a hum's harmonics, and a note left ringing, peak there
// as high before it as after. Bowed in after the burst, they are louder then than in the burst, and the loud note keeps
// its own partials as loud as its burst lit them; a chord's lower notes, struck with its top one, fade from the burst
// with it, and their partials only regain what a limiter or the hall's echo took. The note is heard where those
// partials peaked least after the burst and before they first peaked half as high as they come to, for once it has
// come in, the loud note's vibrato, sweeping its partials across the soft one's, dips them for a moment as low as the
// hiss left them before. The loud note must be held alone until 500 ms on: where a note was heard after it by then,
// as the next of short notes bowed an octave beneath, the partials that light the gaps are that note's.

namespace Engine {
namespace {

constexpr int kSlicesPerSecond = 100;
constexpr double kWindowSeconds = 0.03;                    // at least; rounded up to a power of two of samples
constexpr double kLowestBand = 40, kHighestBand = 15'000;  // Hz
constexpr double kBandsPerOctave = 12;
constexpr float kSilence = 1e-4f;           // a band's amplitude
constexpr float kCompression = 100;         // bands this far below the loud ones count for little
constexpr int kLag = 2;                     // slices between the two spectra compared
constexpr std::size_t kPeakReach = 4;       // slices after it that a peak must top, and before it if fresh
constexpr std::size_t kEchoReach = 8;       // slices before it that any other peak must top
constexpr int kMeanReach = 10;              // slices either side whose mean it must stand out from
constexpr float kProminence = 0.36f;        // by this much of the song's mean flux
constexpr int kLoudEnd = 99;                // per cent of a song's cells below its loudest
constexpr double kStretchSeconds = 5;       // whose loudest attacks, at their median, are the song's strong level
constexpr float kStrongShare = 0.25f;       // of the strong level, from which an attack is strong
constexpr float kStrongMedians = 3;         // and times the song's median flux, which loud hiss's flicker seldom tops
constexpr double kSparsePerSecond = 1;      // strong attacks, at most, where the music is wholly sparse
constexpr double kDensePerSecond = 2.5;     // and at least, where it is not sparse at all
constexpr double kSparseReach = 5;          // seconds either side in which they are counted
constexpr float kSparseProminence = 0.04f;  // of the strong level, that a peak in sparse music must top as well
constexpr float kSparseMedians = 2;         // and times the song's median flux, the flicker of its hiss or vibrato
constexpr float kCrestUnder = 2;            // times a held voice's crest's flux, that the last attack struck tops
constexpr double kHoldSeconds = 2;          // for a band's held level to fall by 60 dB
constexpr float kStopped = 10;              // times under its held level, 20 dB, that a band is once its note stopped
constexpr double kStoppedSeconds = 0.5;     // for the held level of a stopped note to fall by 60 dB, as a room's echo
constexpr std::size_t kHeldNeighbours = 1;  // bands either side whose held level a fresh rise must top: as far as a
                                            // vibrato of half a semitone moves a partial, and a new note further
constexpr int kFreshReach = 2;              // slices before it, and one after, where that rise may peak
constexpr float kFreshShare = 0.4f;         // of a sparse peak's flux, that must be a rise above the held level
constexpr float kLitAnewShare = 0.6f;       // or most of it, where a chord need not stand out as far, if wholly sparse
constexpr float kLitAnewAbove = 2;          // times the mean and the median flux around it that such a chord tops
constexpr std::size_t kLastingSlices = 6;   // that a note keeps its level for; a burst, smeared by the window, does not
constexpr float kLastingShare = 0.125f;     // of a peak's flux that it must keep, just after a strong attack
constexpr float kSparseLocalMedians = 3;    // times the median flux around it that a peak must top, if sparse
constexpr float kDenseMedians = 9;          // and after a strong attack if dense, as other notes and echoes crowd it,
                                            // or to be struck anew without renewing a band
constexpr float kRenewal = 0.15f;           // by which a band must top its loudest of the 80 ms before: 1.3 dB if loud
constexpr float kSoftRenewal = 0.4f;        // and by which it must, if soft and off the pulse or in a wake: 3.5 dB
constexpr int kHissPercent = 10;            // of a band's slices that stay under its hiss, which sparse notes seldom
                                            // lift so often
constexpr double kHissLow = -1.28;          // standard deviations, where that percentile lies in the hiss's spread
constexpr double kHissFlicker = 3;          // and where the most that it flickers to lies, once in some 700 slices
constexpr std::size_t kDipSlices = 15;      // before a peak, longer than a held voice's dip in its hall's echo, 100 ms,
                                            // and its fall into it
constexpr std::size_t kHeldOnSlices = 20;   // that a held note keeps its level; a hall's echo of a burst does not
constexpr int kFloorPercent = 99;           // of a band's slices, all but where notes begin: what its hiss keeps
constexpr double kQuietSeconds = 2;         // in which no two bands have kept their level above their hiss, once the
                                            // music has stopped: longer than a rest between a song's notes
constexpr std::size_t kSoundingBands = 2;   // that keep their level above their hiss at once where music sounds: one
                                            // alone may be the hiss's own flicker
constexpr float kOverQuiet = 0.75f;         // by which a note that begins the music again lifts a band above the most
                                            // that its hiss reaches: 6.5 dB
constexpr float kWakeHeldOn = 1;            // that a soft note in a wake keeps clear of its bands' hiss: 8.7 dB in all
constexpr float kHeldPartialShare = 0.25f;  // of what the band that keeps most keeps, from which one is a partial
constexpr float kWakeRenewal = 1;           // by which it tops a band's loudest of the 80 ms before: 8.7 dB
constexpr float kKnockRise = 0.115f;        // by which a band rises over the spectrum a moment before: 1 dB if loud
constexpr float kKnockBands = 14;           // that rise so at once under a hammer's or a pluck's knock, and more bands
                                            // than the beating partials of a note or a chord swell together
constexpr float kStruckBands = 4;           // that a strong attack renews by 3.5 dB at once when it is struck, where a
                                            // bowed note's crest renews three at most
constexpr float kSwellingBands = 2;         // that a bowed note's own partials renew so at once as they swell past its
                                            // bite, where a note struck just after it renews one
constexpr double kShortestBeat = 0.1, kLongestBeat = 0.5;  // seconds, the song's beat that is sought
constexpr double kBeatStep = 0.002;                        // seconds between the beats tried
constexpr double kOnBeat = 0.02;                           // seconds off a whole number of beats, at most
constexpr double kPulseBeyondChance = 0.4;  // of the gaps that must be whole beats beyond chance, for music to keep a
                                            // pulse: three in five or more in our songs, a fifth at most in a line
                                            // played at no steady beat
constexpr double kPulseReach = 1;           // seconds either side whose strong attacks keep a pulse
constexpr float kPulseShare = 0.7f;  // of the strong attacks around it that a soft peak on the pulse is half-beats from
constexpr std::ptrdiff_t kPulseAttacks = 2;  // around it at least: one alone lies a whole number of half-beats from a
                                             // peak by chance a sixth of the time or more
constexpr std::size_t kGrowthReach = 25;  // slices after an attack in which a bowed note grows: a slow vibrato's cycle
constexpr float kGrowthShare = 1.5f;      // times the attack's flux, that a crest of that growth stays under
constexpr float kGrowthRenewal = 0.9f;    // by which a note bowed anew lifts a band over the 80 ms before, and such a
                                          // crest none: 8 dB if loud
constexpr std::size_t kBurstSlices = 4;   // after a strong attack, that its burst lights bands it will not hold
constexpr float kPartialDepth = 1;        // under the burst's loudest band, where the attack's partials are: 8.7 dB
constexpr std::size_t kSwellSlices = 30;  // after it, by which a bowed note that came in beneath it has swelled in
constexpr float kLitBeneath = 3;          // that the bands beneath its lowest partial must gain, all told
constexpr float kDarkBeneath = 1;         // or those of them that were dark through the burst
constexpr float kRisenShare = 0.5f;       // of that gain, before which the new note's bands were at their lowest
constexpr std::size_t kStrikeReach = 10;  // after a strong attack, that its burst keeps lit the bands beneath it
constexpr std::size_t kBandsApart = 3;    // bands, a quarter-octave: beyond a partial's own band and its neighbours
constexpr float kEmerged = 1.5f;          // that a soft note's bands beneath a loud one keep above what they held
                                          // before it, all told, and regain from their trough: 13 dB if loud
constexpr float kRegainedAll = 0.75f;     // and that they mostly keep later above their trough together: 6.5 dB if loud
constexpr std::size_t kBeatTrough = 1;    // slices either side, as long as a beat empties a band around its trough
constexpr float kHeldLit = 0.75f;         // over the bands a few away, that the burst may light a soft note's partial
                                          // held through it: 6.5 dB if loud, less than a bell's strike lights its own
constexpr std::size_t kHeldFrom = 70, kHeldSlices = 20;  // after a strong attack, where such a partial lasts
constexpr float kHeldAbove = 1;                          // above what it held before the attack, there: 8.7 dB if loud
constexpr std::size_t kHeldBands = 2;      // that must last so, for one band alone may be a partial ringing on
constexpr std::size_t kTroughLate = 4;     // slices after a strong attack at least, where such a note came in
constexpr float kRegainedHeld = 0.75f;     // that those bands regain from their trough, all told: 6.5 dB if loud
constexpr float kRegainedTogether = 1.3f;  // that they mostly keep later above it together: 11 dB if loud
constexpr float kRegainedEach = 0.28f;     // and for each band picked: 2.4 dB if loud
constexpr std::size_t kRolledIn = 2;       // slices after a strong attack's peak, within which partials emerging from
                                           // its burst that are lowest there, yet still lit, rose with it, as a rolled
                                           // chord's low note's do
constexpr float kStillLit = 1;             // that each of them then holds over what it held before the attack: 8.7 dB
constexpr float kHallAnswer = 0.4f;  // that a soft note's partials, summed, may mostly keep later above the most that
                                     // they reach just after it was struck, as a hall's answer to a note held by the
                                     // pedal builds: 3.5 dB if loud, where a bell's lower partials swell back further
constexpr double kSameNote = 0.1;    // seconds: a peak found so near is the note that came in
constexpr std::size_t kCrestReach = 30;  // slices either side of a peak in which a vibrato's crest has another as high,
                                         // more than a slow vibrato's cycle
constexpr float kAboveCrests = 1.1f;     // times the most flux there beyond the peak's own, that a note's attack tops

constexpr double kHighestPartial = 6000;                    // Hz: the partials that a melody's pitch is heard from
constexpr double kLowestPitch = 220, kHighestPitch = 1760;  // Hz: the pitches of a melody that are told apart
constexpr double kPitchStep = 0.1;                          // semitones between the pitches tried
constexpr int kPitchPartials = 8;                           // that a pitch is heard from, at most
constexpr std::size_t kPeakLate = 2;                        // slices after an onset that its flux peaks
constexpr std::size_t kVibratoCycle = 20;  // slices: over which a vibrato of five cycles a second swings either way
constexpr double kVibratoReach = 0.5;      // semitones either way that a vibrato's cycle, averaged, leaves a pitch
constexpr double kNewPitchShare = 0.4;     // of what the pitch that gains most sounds after a peak, under which it
                                           // sounded before it: a new note's, where a crest swells the note's own
constexpr double kUnderLeast = 11.4, kUnderMost = 13.6;  // semitones under a held loud note's pitch where a soft
                                                         // note's is sought: an octave, or a semitone more, and a
                                                         // vibrato's reach either side
constexpr double kApartBins = 3;  // bins from the loud note's partials that a soft one's must lie, and either side of a
                                  // partial where the spectrum it peaks over is read
constexpr double kFreshPeak = 0.5;   // by which a partial peaks higher over the spectrum beside it than before the
                                     // attack, to be a fresh one: 8.7 dB
constexpr double kFreshPeaks = 1.5;  // that the soft note's partials peak higher so, all told: 26 dB
constexpr double kFreshRise = 0.2;   // by which its fresh partials are louder 300 to 500 ms on than at their loudest
                                     // in the burst, on average: 3.5 dB
constexpr int kKeptPartials = 4;     // of the loud note's, that it keeps as loud as its burst lit them, all told

/// The amplitude of each band, slice by slice.
struct Spectrogram {
    std::size_t Bands = 0;
    double SliceSeconds = 0;
    std::size_t FirstWhole = 0;     // the first slice whose window lies wholly inside the audio
    std::vector<double> Edges;      // Hz: where each band begins, and where the last one ends
    std::vector<std::size_t> Bins;  // of the spectrum, summed in each band
    std::vector<float> Cells;
    std::vector<float> Sustained;  // each band at the most that it kept for 60 ms on end, fading as a held note does
    double BinHertz = 0;
    std::size_t SpectrumBins =
        0;                       // kept of each slice's spectrum, up to the highest partial that a pitch is heard from
    std::vector<float> Spectra;  // the square roots of their amplitudes, slice by slice
};

/// The first bin of each band, and the end of the last.
std::vector<std::size_t> BandEdges(std::size_t windowLength, int rate) {
    std::vector<std::size_t> edges;
    for (double hertz = kLowestBand; hertz < std::min(kHighestBand, rate * 0.49);
         hertz *= std::exp2(1 / kBandsPerOctave)) {
        const auto bin = static_cast<std::size_t>(hertz * windowLength / rate);
        if (edges.empty() || bin > edges.back())
            edges.push_back(bin);
    }
    return edges;
}

Spectrogram Analyse(AudioDecoder& decoder) {
    const int rate = decoder.SampleRate();
    std::vector<float> window(std::bit_ceil(static_cast<std::size_t>(rate * kWindowSeconds)));
    std::vector<Vec2> slice(rate / kSlicesPerSecond);
    const std::vector<std::size_t> edges = BandEdges(window.size(), rate);
    Fourier fourier(window.size(), Fourier::kHann);

    Spectrogram spectrogram{edges.size() - 1, static_cast<double>(slice.size()) / rate,
                            (window.size() + slice.size() - 1) / slice.size() - 1};
    spectrogram.BinHertz = static_cast<double>(rate) / static_cast<double>(window.size());
    spectrogram.SpectrumBins =
        std::min(window.size() / 2, static_cast<std::size_t>(kHighestPartial / spectrogram.BinHertz) + 2);
    for (const std::size_t bin : edges)
        spectrogram.Edges.push_back(static_cast<double>(bin) * rate / static_cast<double>(window.size()));
    for (std::size_t band = 0; band < spectrogram.Bands; ++band)
        spectrogram.Bins.push_back(edges[band + 1] - edges[band]);
    while (decoder.Read(slice) > 0) {
        std::ranges::transform(slice, std::shift_left(window.begin(), window.end(), slice.size()), [](Vec2 sample) {
            return std::isfinite(sample.x + sample.y) ? (sample.x + sample.y) / 2 : 0;
        });
        const auto bins = fourier.Amplitudes(window).begin();
        std::transform(bins, bins + static_cast<std::ptrdiff_t>(spectrogram.SpectrumBins),
                       std::back_inserter(spectrogram.Spectra), [](float amplitude) { return std::sqrt(amplitude); });
        for (std::size_t band = 0; band < spectrogram.Bands; ++band) {
            const float power =
                std::inner_product(bins + edges[band], bins + edges[band + 1], bins + edges[band], 0.0f);
            spectrogram.Cells.push_back(std::sqrt(power));
        }
    }
    return spectrogram;
}

/// The value that `percent` of every `stride`th value stay below.
float Percentile(std::span<const float> values, int percent, std::size_t stride) {
    std::vector<float> some;
    for (std::size_t i = 0; i < values.size(); i += stride)
        some.push_back(values[i]);
    const auto loud = some.begin() + static_cast<std::ptrdiff_t>(some.size() * percent / 100);
    std::ranges::nth_element(some, loud);
    return some.empty() ? 0 : *loud;
}

/// Each band at the loudest it has been over its last `slices`.
std::vector<float> Loudest(const std::vector<float>& cells, std::size_t bands, std::size_t slices) {
    std::vector<float> loudest = cells;
    for (std::size_t cell = bands; cell < loudest.size(); ++cell) {
        for (std::size_t back = 1; back < slices && back * bands <= cell; ++back)
            loudest[cell] = std::max(loudest[cell], cells[cell - back * bands]);
    }
    return loudest;
}

/// Each band at the most that its hiss alone flickers to: how far a band's hiss spreads follows from the bins that it
/// sums, each a chi-squared of two degrees of freedom, whose cube root spreads nearly as a bell curve does; where its
/// tenth percentile lies in that spread tells how loud its hiss is.
std::vector<float> HissReach(const Spectrogram& spectrogram) {
    std::vector<float> reach(spectrogram.Bands);
    for (std::size_t band = 0; band < spectrogram.Bands; ++band) {
        const double spread = 1 / (9.0 * static_cast<double>(spectrogram.Bins[band]));
        const auto share = [&](double deviations) { return std::pow(1 - spread + deviations * std::sqrt(spread), 3); };
        reach[band] = Percentile(std::span(spectrogram.Cells).subspan(band), kHissPercent, spectrogram.Bands) *
                      static_cast<float>(std::sqrt(share(kHissFlicker) / share(kHissLow)));
    }
    return reach;
}

/// Each band at the most that it keeps through a run of `span` slices around each slice, which a shorter burst never
/// enters: the least of each run that begins at a slice, then the loudest of the runs that hold it.
std::vector<float> Sustained(const Spectrogram& spectrogram, std::size_t span) {
    const std::size_t bands = spectrogram.Bands;
    const std::vector<float>& cells = spectrogram.Cells;
    std::vector<float> least = cells;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        for (std::size_t later = 1; later < span && cell + later * bands < cells.size(); ++later)
            least[cell] = std::min(least[cell], cells[cell + later * bands]);
    }
    return Loudest(least, bands, span);
}

/// Each band at its own level or at its last one fading steadily, whichever is louder. Once the band has fallen far
/// under that, its note was stopped, as a bow stops when the next note begins, and what it held fades over
/// `stoppedSeconds` instead; a ringing note fades slowly and its beating partials swell back before they fall so far.
std::vector<float> Held(const Spectrogram& spectrogram, std::vector<float> held, double stoppedSeconds = kHoldSeconds) {
    const auto fading = [&](double seconds) {
        return static_cast<float>(std::pow(10, -3 * spectrogram.SliceSeconds / seconds));
    };
    const float ringing = fading(kHoldSeconds), stopped = fading(stoppedSeconds);
    for (std::size_t cell = spectrogram.Bands; cell < held.size(); ++cell) {
        const float last = held[cell - spectrogram.Bands];
        held[cell] = std::max(held[cell], (kStopped * held[cell] < last ? stopped : ringing) * last);
    }
    return held;
}

/// How much louder the bands are, slice by slice: than a moment before, and than they held.
struct Flux {
    std::vector<float> Rise;
    std::vector<float> FreshRise;
    std::vector<float> LastingRise;
    std::vector<float> Renewal;        // how far the band that rises most tops the loudest it was in the 80 ms before
    std::vector<float> OverHiss;       // and the most that its own hiss reaches, if it rises beyond both
    std::vector<float> OverDip;        // and in the 150 ms before, through a held note's dip in its hall's echo
    std::vector<float> HeldOn;         // how much of their rise the bands keep for 200 ms, beyond what their hiss keeps
    std::vector<float> Knocked;        // how many bands rise at once by 1 dB or more
    std::vector<float> Struck;         // how many top the loudest they and their neighbours were in the 80 ms before
                                       // by 3.5 dB or more
    std::vector<float> HeldOnBands;    // each band's share of HeldOn, cell by cell
    std::vector<std::size_t> Sounded;  // the last slice, up to each, in which two bands or more kept their level above
                                       // the most that their own hiss reaches
};

/// How much of each slice's rise each band keeps through the next `slices`, above what it and its neighbours had kept
/// for 60 ms on end a moment before.
std::vector<float> Kept(const std::vector<float>& cells, const std::vector<float>& sustained, std::size_t bands,
                        std::size_t firstWhole, std::size_t slices) {
    std::vector<float> kept(cells.size());
    for (std::size_t slice = firstWhole + kLag; slice + slices <= cells.size() / bands; ++slice) {
        const std::span then = std::span(sustained).subspan((slice - kLag) * bands);
        for (std::size_t band = 1; band + 1 < bands; ++band) {
            float least = cells[slice * bands + band];
            for (std::size_t later = 1; later < slices; ++later)
                least = std::min(least, cells[(slice + later) * bands + band]);
            kept[slice * bands + band] = std::max(0.0f, least - std::ranges::max(then.subspan(band - 1, 3)));
        }
    }
    return kept;
}

/// How much of each slice's rise the bands keep for the next few slices, which the burst of a loud attack just before
/// is too short to lift, and a soft note lasts.
std::vector<float> LastingRise(const std::vector<float>& cells, const std::vector<float>& sustained, std::size_t bands,
                               std::size_t firstWhole) {
    const std::vector<float> kept = Kept(cells, sustained, bands, firstWhole, kLastingSlices);
    std::vector<float> lasting(cells.size() / bands);
    for (std::size_t slice = 0; slice < lasting.size(); ++slice)
        lasting[slice] = std::accumulate(kept.begin() + slice * bands, kept.begin() + (slice + 1) * bands, 0.0f);
    return lasting;
}

/// How much of each slice's rise each band keeps for as long as a held note does, beyond the most that its own hiss
/// keeps so long. A band's hiss is as steady through the song as the room and the recording, so its flicker keeps as
/// much there all along; a note held on lifts its bands clear of that, however far under the song's loud attacks it is.
std::vector<float> HeldOnBands(const std::vector<float>& cells, const std::vector<float>& sustained, std::size_t bands,
                               std::size_t firstWhole) {
    std::vector<float> kept = Kept(cells, sustained, bands, firstWhole, kHeldOnSlices);
    std::vector<float> floor(bands);
    for (std::size_t band = 0; band < bands; ++band)
        floor[band] = Percentile(std::span(kept).subspan(band), kFloorPercent, bands);
    for (std::size_t cell = 0; cell < kept.size(); ++cell)
        kept[cell] = std::max(0.0f, kept[cell] - floor[cell % bands]);
    return kept;
}

/// The cells of each slice, summed.
std::vector<float> SliceSums(const std::vector<float>& cells, std::size_t bands) {
    std::vector<float> sums(cells.size() / bands);
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        sums[cell / bands] += cells[cell];
    return sums;
}

float Sum(float sum, float rise) {
    return sum + rise;
}

float Most(float most, float rise) {
    return std::max(most, rise);
}

float CountKnocked(float count, float rise) {
    return count + (rise > kKnockRise ? 1 : 0);
}

float CountStruck(float count, float rise) {
    return count + (rise >= kSoftRenewal ? 1 : 0);
}

/// A band is compared with the loudest of itself and its `neighbours` either side a moment before, so vibrato is no
/// onset, and with its own `floor` if given, and the bands' rises are summed, or `combine`d otherwise. While the first
/// window fills, every band swells whatever is played, so nothing rises before it is whole.
std::vector<float> RiseOver(const std::vector<float>& cells, const std::vector<float>& before, std::size_t bands,
                            std::size_t firstWhole, std::size_t neighbours, float (*combine)(float, float) = Sum,
                            std::span<const float> floor = {}) {
    std::vector<float> rise(cells.size() / bands);
    for (std::size_t slice = firstWhole + kLag; slice < rise.size(); ++slice) {
        const std::span now = std::span(cells).subspan(slice * bands);
        const std::span then = std::span(before).subspan((slice - kLag) * bands);
        for (std::size_t band = neighbours; band + neighbours < bands; ++band) {
            const float bandRise =
                now[band] - std::max(floor.empty() ? 0 : floor[band],
                                     std::ranges::max(then.subspan(band - neighbours, 2 * neighbours + 1)));
            rise[slice] = combine(rise[slice], std::max(0.0f, bandRise));
        }
    }
    return rise;
}

Flux Measure(Spectrogram& spectrogram, float loud) {
    std::vector<float> held = Held(spectrogram, spectrogram.Cells, kStoppedSeconds);
    spectrogram.Sustained = Held(spectrogram, Sustained(spectrogram, kLastingSlices));
    const std::vector<float>& sustained = spectrogram.Sustained;
    std::vector<float> hiss = HissReach(spectrogram);
    for (std::vector<float>* cells : {&spectrogram.Cells, &held, &spectrogram.Sustained, &hiss}) {
        for (float& cell : *cells)
            cell = std::log(1 + kCompression * cell / loud);
    }
    // Compared with the spectrum a moment before, the loudest of its last few slices reaches 80 ms back.
    const std::vector<float> loudest = Loudest(spectrogram.Cells, spectrogram.Bands, kEchoReach - kLag + 1);
    const std::vector<float> beforeDip = Loudest(spectrogram.Cells, spectrogram.Bands, kDipSlices - kLag + 1);
    std::vector<float> heldOn = HeldOnBands(spectrogram.Cells, sustained, spectrogram.Bands, spectrogram.FirstWhole);
    std::vector<std::size_t> sounded(sustained.size() / spectrogram.Bands);
    for (std::size_t slice = 0; slice < sounded.size(); ++slice) {
        const std::span kept = std::span(sustained).subspan(slice * spectrogram.Bands, spectrogram.Bands);
        const auto over = std::ranges::count_if(std::views::iota(std::size_t{0}, spectrogram.Bands),
                                                [&](std::size_t band) { return kept[band] > hiss[band]; });
        sounded[slice] = static_cast<std::size_t>(over) < kSoundingBands && slice > 0 ? sounded[slice - 1] : slice;
    }
    return {RiseOver(spectrogram.Cells, spectrogram.Cells, spectrogram.Bands, spectrogram.FirstWhole, 1),
            RiseOver(spectrogram.Cells, held, spectrogram.Bands, spectrogram.FirstWhole, kHeldNeighbours),
            LastingRise(spectrogram.Cells, sustained, spectrogram.Bands, spectrogram.FirstWhole),
            RiseOver(spectrogram.Cells, loudest, spectrogram.Bands, spectrogram.FirstWhole, 1, Most),
            RiseOver(spectrogram.Cells, loudest, spectrogram.Bands, spectrogram.FirstWhole, 1, Most, hiss),
            RiseOver(spectrogram.Cells, beforeDip, spectrogram.Bands, spectrogram.FirstWhole, 1, Most),
            SliceSums(heldOn, spectrogram.Bands),
            RiseOver(spectrogram.Cells, spectrogram.Cells, spectrogram.Bands, spectrogram.FirstWhole, 1, CountKnocked),
            RiseOver(spectrogram.Cells, loudest, spectrogram.Bands, spectrogram.FirstWhole, 1, CountStruck),
            std::move(heldOn),
            std::move(sounded)};
}

float Mean(std::span<const float> values) {
    return std::reduce(values.begin(), values.end()) / values.size();
}

std::span<const float> Around(std::span<const float> values, std::size_t slice, std::size_t before, std::size_t after) {
    const std::size_t first = slice - std::min(slice, before);
    return values.subspan(first, std::min(slice + after + 1, values.size()) - first);
}

bool IsPeak(std::span<const float> flux, std::size_t slice, std::size_t before) {
    return &*std::ranges::max_element(Around(flux, slice, before, kPeakReach)) == &flux[slice];
}

/// The flux of the song's strong attacks: the loudest of each stretch of a few seconds, at their median, which neither
/// a recording's hiss nor a few loud strokes can move far.
float StrongLevel(std::span<const float> flux, double sliceSeconds) {
    const auto stretch = static_cast<std::size_t>(kStretchSeconds / sliceSeconds);
    std::vector<float> loudest;
    for (std::size_t first = 0; first < flux.size(); first += stretch)
        loudest.push_back(std::ranges::max(flux.subspan(first, std::min(stretch, flux.size() - first))));
    return Percentile(loudest, 50, 1);
}

/// The slices whose flux tops the 80 ms before them and the 40 ms after them.
std::vector<std::size_t> Peaks(std::span<const float> flux) {
    std::vector<std::size_t> peaks;
    for (std::size_t slice = 0; slice < flux.size(); ++slice) {
        if (IsPeak(flux, slice, kEchoReach))
            peaks.push_back(slice);
    }
    return peaks;
}

/// The slices of the song's strong attacks, among its peaks.
std::vector<std::size_t> StrongAttacks(std::span<const float> flux, std::span<const std::size_t> peaks,
                                       float strongFrom) {
    std::vector<std::size_t> attacks;
    std::ranges::copy_if(peaks, std::back_inserter(attacks), [&](std::size_t peak) { return flux[peak] > strongFrom; });
    return attacks;
}

/// How sparse the music is around each slice, from 0 among as many strong attacks as dense music has to 1 among as few
/// as the sparse have, in the seconds around it. It changes by a little with each attack, so a few cannot flip it.
std::vector<float> Sparseness(std::span<const std::size_t> attacks, std::size_t slices, double sliceSeconds) {
    const auto reach = static_cast<std::size_t>(kSparseReach / sliceSeconds);
    std::vector<float> sparseness(slices);
    for (std::size_t slice = 0; slice < slices; ++slice) {
        const std::size_t first = slice - std::min(slice, reach), end = std::min(slice + reach + 1, slices);
        const auto count = std::ranges::lower_bound(attacks, end) - std::ranges::lower_bound(attacks, first);
        const double perSecond = static_cast<double>(count) / (sliceSeconds * static_cast<double>(end - first));
        sparseness[slice] = static_cast<float>(
            std::clamp((kDensePerSecond - perSecond) / (kDensePerSecond - kSparsePerSecond), 0.0, 1.0));
    }
    return sparseness;
}

/// How far a gap is from a whole number of beats, in seconds.
double OffBeat(double gap, double beat) {
    return std::abs(gap - beat * std::round(gap / beat));
}

/// The song's beat, in seconds: the one that the gaps between strong attacks a second apart or less are most often a
/// whole number of, beyond the share that chance would give. Where no beat is kept far beyond chance, as in a line
/// played at no steady beat, whose gaps some short beat always divides now and then, the music keeps no pulse: 0.
double Beat(std::span<const std::size_t> attacks, double sliceSeconds) {
    std::vector<double> gaps;
    for (auto first = attacks.begin(); first != attacks.end(); ++first) {
        for (auto later = first + 1;
             later != attacks.end() && static_cast<double>(*later - *first) * sliceSeconds <= kPulseReach; ++later)
            gaps.push_back(static_cast<double>(*later - *first) * sliceSeconds);
    }
    double beat = kShortestBeat, best = -1;
    for (double tried = kShortestBeat; tried <= kLongestBeat; tried += kBeatStep) {
        const auto onBeat = std::ranges::count_if(gaps, [&](double gap) { return OffBeat(gap, tried) <= kOnBeat; });
        const double beyondChance =
            static_cast<double>(onBeat) / static_cast<double>(std::max<std::size_t>(gaps.size(), 1)) -
            2 * kOnBeat / tried;
        if (beyondChance > best) {
            best = beyondChance;
            beat = tried;
        }
    }
    return best >= kPulseBeyondChance ? beat : 0;
}

/// A note that came in beneath a strong attack.
struct Beneath {
    std::size_t From = 0;  // the slice where its bands began to rise, or 0
    float Lit = 0;         // what they gain, all told
    bool Rose = false;     // whether they rose from the burst on, which tells that it came in but not where
    float Dark = 0;        // what those gain that gain more than they had held through the burst
};

/// Each band at its loudest through slices `first` to `end`.
std::vector<float> LoudestThrough(const Spectrogram& spectrogram, std::size_t first, std::size_t end) {
    const std::size_t bands = spectrogram.Bands;
    std::vector<float> loudest(bands);
    for (std::size_t slice = first; slice < end; ++slice)
        std::ranges::transform(loudest, std::span(spectrogram.Cells).subspan(slice * bands, bands), loudest.begin(),
                               Most);
    return loudest;
}

/// Each band at its loudest in a strong attack's burst.
std::vector<float> Burst(const Spectrogram& spectrogram, std::size_t attack) {
    return LoudestThrough(spectrogram, attack, attack + kBurstSlices + 1);
}

/// Each band at the most that it held in the 150 ms before a strong attack, until its rise began.
std::vector<float> HeldBefore(const Spectrogram& spectrogram, std::size_t attack) {
    return LoudestThrough(spectrogram, attack - std::min(attack, kEchoReach),
                          attack + 1 - std::min(attack + 1, kPeakReach));
}

/// Each band at the least that it keeps from 300 to 500 ms after a strong attack, once the burst has passed and a note
/// that came in beneath it has swelled in.
std::vector<float> KeptLater(const Spectrogram& spectrogram, std::size_t attack) {
    const std::size_t bands = spectrogram.Bands;
    std::vector<float> later(bands, std::numeric_limits<float>::max());
    for (std::size_t slice = attack + kSwellSlices; slice < attack + kSwellSlices + kHeldOnSlices; ++slice) {
        std::ranges::transform(later, std::span(spectrogram.Cells).subspan(slice * bands, bands), later.begin(),
                               [](float least, float level) { return std::min(least, level); });
    }
    return later;
}

/// The lowest band that a burst lights nearly as far as its loudest, and that still rings nearly as loud as that band
/// does `later`: the attack's lowest partial. A pluck's or a hammer's knock, or a bow's on the string's body, lights
/// the low bands beneath the string as far in the burst, but its thump dies with it, where the string's partials ring
/// on.
std::size_t RingingPartial(std::span<const float> burst, std::span<const float> later) {
    const auto loudest = static_cast<std::size_t>(std::ranges::max_element(burst) - burst.begin());
    const float partials = burst[loudest] - kPartialDepth, ringing = later[loudest] - kPartialDepth;
    std::size_t band = 0;
    while (band < burst.size() && (burst[band] < partials || later[band] < ringing))
        ++band;
    return band;
}

/// The band an octave beneath `band`: where the fundamental of a note whose second partial is in `band` lies.
std::size_t OctaveBeneath(const Spectrogram& spectrogram, std::size_t band) {
    const double half = (spectrogram.Edges[band] + spectrogram.Edges[band + 1]) / 4;
    return static_cast<std::size_t>(std::ranges::upper_bound(spectrogram.Edges, half) - spectrogram.Edges.begin()) - 1;
}

/// Whether the band `fundamental` holds a loud note's own fundamental that its bite left weak: the bite lit it far
/// under its loudest band, yet it rings `later` nearly as loud as the loudest does, as a bow settles into the string.
bool IsWeakFundamental(std::span<const float> burst, std::span<const float> later, std::size_t fundamental) {
    if (fundamental < kHeldNeighbours || fundamental + kHeldNeighbours >= burst.size())
        return false;
    const auto near = [&](std::span<const float> levels) {
        return std::ranges::max(levels.subspan(fundamental - kHeldNeighbours, 2 * kHeldNeighbours + 1));
    };
    return near(burst) < std::ranges::max(burst) - kPartialDepth &&
           near(later) >= std::ranges::max(later) - kPartialDepth;
}

/// What a strong attack leaves for judging a note beneath it: each band at its loudest in the burst and at the least
/// that it keeps 300 to 500 ms on, and the attack's lowest partial that rings on.
struct Wake {
    std::vector<float> Burst, Later;
    std::size_t Lowest = 0;
    std::optional<std::size_t>
        WeakFundamental;  // the band of the loud note's own fundamental, if the bite left it weak

    /// Whether `band` lies so near that weak fundamental, as vibrato sweeps it, that it may hold it.
    bool NearWeakFundamental(std::size_t band) const {
        return WeakFundamental && band + 2 * kHeldNeighbours >= *WeakFundamental &&
               band <= *WeakFundamental + 2 * kHeldNeighbours;
    }
};

/// The wake of a strong attack, if it leaves room before it and after it to judge a note that came in beneath it.
std::optional<Wake> WakeOf(const Spectrogram& spectrogram, std::size_t attack) {
    if (attack < kEchoReach ||
        attack + kSwellSlices + kHeldOnSlices + kBeatTrough > spectrogram.Cells.size() / spectrogram.Bands)
        return {};
    Wake wake{Burst(spectrogram, attack), KeptLater(spectrogram, attack)};
    wake.Lowest = RingingPartial(wake.Burst, wake.Later);
    if (const std::size_t fundamental = OctaveBeneath(spectrogram, wake.Lowest);
        IsWeakFundamental(wake.Burst, wake.Later, fundamental))
        wake.WeakFundamental = fundamental;
    return wake;
}

/// Whether `band` holds a partial of the note whose pitch is in the band `pitch`: a whole multiple of a frequency in
/// that band, twice it or more. Only the first few multiples are told apart so; higher up they are closer together
/// than the pitch's own band is wide, and any band would hold one.
bool IsHarmonic(const Spectrogram& spectrogram, std::size_t band, std::size_t pitch) {
    const std::vector<double>& edges = spectrogram.Edges;
    const double low = edges[pitch], width = edges[pitch + 1] - low;
    for (double multiple = 2; multiple * low <= edges[band + 1] && multiple * width < low; ++multiple) {
        if (multiple * edges[pitch + 1] >= edges[band])
            return true;
    }
    return false;
}

/// The band that a strong attack's bite lifted most above what it held before the attack, the pitch of the note that it
/// began, if it lifted any: in a hall, the note before may still ring louder than the bite in bands of its own.
std::optional<std::size_t> PitchLitAnew(const Spectrogram& spectrogram, std::span<const float> bite,
                                        std::size_t attack) {
    const std::vector<float> held = HeldBefore(spectrogram, attack);
    std::vector<float> anew(spectrogram.Bands);
    std::ranges::transform(bite, held, anew.begin(), std::minus<float>());
    const auto pitch = std::ranges::max_element(anew);
    return *pitch > 0 ? std::optional(static_cast<std::size_t>(pitch - anew.begin())) : std::nullopt;
}

/// Whether the note that its bands hold on at `slice`, in the wake of the louder `attack`, is the attack's own note
/// swelling after its bite, as a bow settles into the string: its lowest partial, the lowest band that keeps a good
/// share of the most that any keeps, and the band that keeps most are both partials that the bite lit, or the band
/// beside one that vibrato reaches; or that lowest band holds a harmonic of the band that the bite lit loudest, the
/// note's pitch, for a bow's scratch may light that alone and the note's upper partials then swell in. A new note
/// brings partials of its own, and its lowest, its fundamental, is seldom one of the loud note's, nor one of their
/// harmonics, for a soft note beneath a loud one lies under its pitch. Where the attack was heard as a note and the
/// peak's partials swell past all that the bite lit together, `swellsPastBite`, its pitch may also swell on with upper
/// partials that the bite left far under, or in a hall whose echo of the note before still rings louder than the bite:
/// then the band that keeps most is the pitch that the bite lit anew, or the band beside it, or a harmonic of it, and
/// no band beneath that pitch keeps a good share.
bool IsOwnSwell(const Spectrogram& spectrogram, std::span<const float> heldOnBands, std::size_t slice,
                std::size_t attack, bool swellsPastBite) {
    const std::size_t bands = spectrogram.Bands;
    if (attack + kBurstSlices >= spectrogram.Cells.size() / bands)
        return false;
    const std::vector<float> bite = Burst(spectrogram, attack);
    const float partials = std::ranges::max(bite) - kPartialDepth;
    const auto lit = [&](std::size_t band) {
        const std::size_t first = band - std::min(band, kHeldNeighbours);
        return std::ranges::max(std::span(bite).subspan(first, std::min(band + kHeldNeighbours + 1, bands) - first)) >=
               partials;
    };
    const std::span kept = heldOnBands.subspan(slice * bands, bands);
    const auto most = std::ranges::max_element(kept);
    if (*most <= 0)
        return false;
    const auto lowest = std::ranges::find_if(kept, [&](float keeps) { return keeps >= kHeldPartialShare * *most; });
    const auto lowestBand = static_cast<std::size_t>(lowest - kept.begin());
    const auto mostBand = static_cast<std::size_t>(most - kept.begin());
    const auto pitch = static_cast<std::size_t>(std::ranges::max_element(bite) - bite.begin());
    if ((lit(lowestBand) && lit(mostBand)) || IsHarmonic(spectrogram, lowestBand, pitch))
        return true;
    const std::optional<std::size_t> own = swellsPastBite ? PitchLitAnew(spectrogram, bite, attack) : std::nullopt;
    if (!own || lowestBand + kHeldNeighbours < *own)
        return false;
    return std::ranges::any_of(
        std::views::iota(*own - std::min(*own, kHeldNeighbours), *own + kHeldNeighbours + 1),
        [&](std::size_t near) { return mostBand == near || IsHarmonic(spectrogram, mostBand, near); });
}

/// The spectrum of slices `first` to `end`, averaged: square roots of the amplitudes, so that soft upper partials count
/// too, each read between the bins as a window's main lobe is shaped there, a parabola in the log of its amplitude.
class HeardSpectrum {
public:
    HeardSpectrum(const Spectrogram& spectrogram, std::size_t first, std::size_t end)
        : m_binHertz(spectrogram.BinHertz), m_spectrum(spectrogram.SpectrumBins) {
        const std::size_t bins = m_spectrum.size();
        for (std::size_t slice = first; slice < end; ++slice) {
            const std::span heard = std::span(spectrogram.Spectra).subspan(slice * bins, bins);
            std::ranges::transform(m_spectrum, heard, m_spectrum.begin(), std::plus<double>());
        }
        for (double& bin : m_spectrum)
            bin = std::log(bin / static_cast<double>(end - first) + std::numeric_limits<float>::min());
    }

    /// The spectrum at `hertz`, or 0 beyond its bins.
    double At(double hertz) const {
        const double place = hertz / m_binHertz;
        const auto bin = static_cast<std::size_t>(std::lround(place));
        if (bin < 1 || bin + 1 >= m_spectrum.size())
            return 0.0;
        const double off = place - static_cast<double>(bin), below = m_spectrum[bin - 1], above = m_spectrum[bin + 1];
        return std::exp(m_spectrum[bin] + off * (above - below) / 2 +
                        off * off * (below - 2 * m_spectrum[bin] + above) / 2);
    }

    /// The log of the spectrum at `hertz`.
    double Level(double hertz) const { return std::log(At(hertz) + std::numeric_limits<float>::min()); }

    /// How far the spectrum at `hertz` tops it `apart` hertz either side, in its log: a partial's peak.
    double Peak(double hertz, double apart) const {
        return Level(hertz) - std::max(Level(hertz - apart), Level(hertz + apart));
    }

private:
    double m_binHertz;
    std::vector<double> m_spectrum;
};

/// How loud each pitch of a melody sounds through slices `first` to `end`, from the lowest up by a step each: the sum
/// of its partials in their spectrum, averaged.
std::vector<double> PitchSalience(const Spectrogram& spectrogram, std::size_t first, std::size_t end) {
    const HeardSpectrum spectrum(spectrogram, first, end);
    const auto at = [&](double hertz) { return spectrum.At(hertz); };
    std::vector<double> salience;
    for (double step = 0;; step += kPitchStep) {
        const double pitch = kLowestPitch * std::exp2(step / 12);
        if (pitch > kHighestPitch)
            break;
        double sum = 0;
        for (int partial = 1; partial <= kPitchPartials && partial * pitch < kHighestPartial; ++partial)
            sum += at(partial * pitch);
        salience.push_back(sum);
    }
    return salience;
}

/// The pitch, in steps above the lowest tried, that sounds louder `after` than `before` by more than any other.
std::size_t MostGained(const std::vector<double>& before, const std::vector<double>& after) {
    std::size_t gaining = 0;
    for (std::size_t pitch = 1; pitch < after.size(); ++pitch) {
        if (after[pitch] - before[pitch] > after[gaining] - before[gaining])
            gaining = pitch;
    }
    return gaining;
}

/// The pitch that gains most at a peak, and how much of it sounded before.
struct Gain {
    std::size_t Pitch = 0;  // steps above the lowest tried
    double Sounded = 1;     // the share of what it sounds after the peak that it sounded before
};

/// The pitch that sounds louder after the peak at `slice`, over a vibrato's cycle or until the next peak, by more than
/// any other than it did since the slice `since`. A window's spectrum lies between two onsets once it begins after the
/// first and ends before the second.
Gain GainingPitch(const Spectrogram& spectrogram, std::span<const std::size_t> peaks, std::size_t since,
                  std::size_t slice) {
    const std::size_t window = spectrogram.FirstWhole + 1, onset = slice - kPeakLate;
    const std::size_t first = std::min(since - kPeakLate + window, onset - kPeakReach);
    const auto later = std::ranges::upper_bound(peaks, slice);
    const std::size_t next = later != peaks.end() ? *later : spectrogram.Cells.size() / spectrogram.Bands;
    const std::size_t end = std::min(onset + window + kVibratoCycle, next - kPeakLate);
    if (onset + window >= end)
        return {};
    const std::vector<double> before = PitchSalience(spectrogram, first, onset);
    const std::vector<double> after = PitchSalience(spectrogram, onset + window, end);
    const std::size_t gaining = MostGained(before, after);
    return {gaining, before[gaining] / after[gaining]};
}

/// Where a soft note that came in an octave or so beneath a held loud note began, or 0. Half its partials lie on the
/// loud note's, and it lights the bands beneath them too little to be heard there; but its odd partials fall between
/// the loud note's, where a held note's spectrum is dark, and 300 to 500 ms on they peak there far higher above the
/// spectrum beside them than anything did before the attack, where a hum's harmonics and a note left ringing peak as
/// high before it as after. The loud note's pitch is the one that gains most from before the attack to then, and the
/// soft note's the pitch an octave or a semitone more under it whose partials between the loud note's peak so most.
/// Bowed in after the burst, they are louder then than through the burst, and the loud note keeps its own partials as
/// loud as the burst lit them; a chord's lower notes, struck with its top one, fade from the burst as it does, and
/// their partials only regain what a limiter or the hall's echo took. The note began where its fresh partials peaked
/// least after the burst, before they first peaked half as high as they do 300 to 500 ms on: once it has come in, the
/// loud note's vibrato dips them for a moment as it sweeps its own partials across them.
std::size_t NewPitchBeneath(const Spectrogram& spectrogram, std::size_t attack) {
    const std::size_t onset = attack - kPeakLate, swelled = attack + kSwellSlices;
    const std::size_t first = onset - std::min(onset, kEchoReach);
    const HeardSpectrum before(spectrogram, first, onset), after(spectrogram, swelled, swelled + kHeldOnSlices);
    const double loud =
        kLowestPitch *
        std::exp2(static_cast<double>(MostGained(PitchSalience(spectrogram, first, onset),
                                                 PitchSalience(spectrogram, swelled, swelled + kHeldOnSlices))) *
                  kPitchStep / 12);
    const double apart = kApartBins * spectrogram.BinHertz;
    const auto fresh = [&](double hertz) {
        return after.Peak(hertz, apart) - std::max(0.0, before.Peak(hertz, apart));
    };
    // The partials of a pitch that lie between the loud note's, beyond the lowest bins.
    const auto between = [&](double pitch) {
        std::vector<double> partials;
        for (int partial = 1; partial <= kPitchPartials && partial * pitch < kHighestPartial; ++partial) {
            const double hertz = partial * pitch, nearest = std::round(hertz / loud);
            if (hertz - apart >= spectrogram.BinHertz && (nearest < 1 || std::abs(hertz - nearest * loud) >= apart))
                partials.push_back(hertz);
        }
        return partials;
    };
    double most = 0, soft = 0;
    const auto steps = std::lround((kUnderMost - kUnderLeast) / kPitchStep);
    for (long step = 0; step <= steps; ++step) {
        const double pitch = loud * std::exp2(-(kUnderMost - static_cast<double>(step) * kPitchStep) / 12);
        double peaks = 0;
        for (const double hertz : between(pitch))
            peaks += std::max(0.0, fresh(hertz));
        if (peaks > most) {
            most = peaks;
            soft = pitch;
        }
    }
    if (most < kFreshPeaks)
        return 0;
    std::vector<double> partials = between(soft);
    std::erase_if(partials, [&](double hertz) { return fresh(hertz) <= kFreshPeak; });
    std::vector<HeardSpectrum> burst;
    for (std::size_t slice = attack; slice <= attack + kBurstSlices; ++slice)
        burst.emplace_back(spectrogram, slice, slice + 1);
    // How much louder a partial is 300 to 500 ms on than at its loudest in the burst.
    const auto rise = [&](double hertz) {
        double loudest = -std::numeric_limits<double>::max();
        for (const HeardSpectrum& slice : burst)
            loudest = std::max(loudest, slice.Level(hertz));
        return after.Level(hertz) - loudest;
    };
    double rose = 0, kept = 0;
    for (const double hertz : partials)
        rose += rise(hertz) / static_cast<double>(partials.size());
    for (int partial = 1; partial <= kKeptPartials; ++partial)
        kept += rise(partial * loud);
    if (partials.empty() || rose < kFreshRise || kept < 0)
        return 0;
    const auto peaksIn = [&](const HeardSpectrum& heard) {
        double peaks = 0;
        for (const double hertz : partials)
            peaks += heard.Peak(hertz, apart);
        return peaks;
    };
    const double lit = peaksIn(after);
    double least = std::numeric_limits<double>::max(), peaks = 0;
    std::size_t trough = 0;
    for (std::size_t slice = attack + kBurstSlices; slice < swelled && peaks < kRisenShare * lit; ++slice) {
        peaks = peaksIn(HeardSpectrum(spectrogram, slice, slice + 1));
        if (peaks < least) {
            least = peaks;
            trough = slice;
        }
    }
    return trough;
}

/// Where a note that came in beneath a strong attack began, and what it lit: the lowest band that the attack's burst
/// lights nearly as far as its loudest and that rings on nearly as loud is its lowest partial, and each band beneath
/// the one under that, which vibrato reaches, gains by what it and its neighbours keep for 200 ms once the note has
/// swelled in, beyond the most that they had kept for 60 ms on end until the burst was over; but not the band an octave
/// beneath that partial where it holds the loud note's own fundamental, weak in the bite and swelling in after it. The
/// note began where those bands, each weighed by what it gains, were lowest after the burst, so that one the loud
/// note's own fundamental swells back into counts for little. What the bands gain that gain more than they had kept,
/// bands that were dark through the burst, is told apart.
Beneath ComesInBeneath(const Spectrogram& spectrogram, std::size_t attack, const Wake& wake) {
    const std::size_t bands = spectrogram.Bands, lowest = wake.Lowest;
    const auto cells = [&](const std::vector<float>& of, std::size_t slice, std::size_t band, std::size_t count) {
        return std::span(of).subspan(slice * bands + band, count);
    };
    float lit = 0, dark = 0;  // what the bands gain, and what those gain that gain more than they had held
    struct Gaining {
        std::size_t Band;
        float Kept, Gain;  // the most that it had kept, and what it gains beyond that
    };
    std::vector<Gaining> gaining;
    for (std::size_t band = 1; band + 1 < lowest; ++band) {
        if (wake.NearWeakFundamental(band))
            continue;
        float kept = 0, keeps = std::numeric_limits<float>::max();
        for (std::size_t slice = attack - kEchoReach; slice <= attack + kBurstSlices; ++slice)
            kept = std::max(kept, std::ranges::max(cells(spectrogram.Sustained, slice, band - 1, 3)));
        for (std::size_t slice = attack + kSwellSlices; slice < attack + kSwellSlices + kHeldOnSlices; ++slice)
            keeps = std::min(keeps, std::ranges::max(cells(spectrogram.Cells, slice, band - 1, 3)));
        if (keeps > kept) {
            lit += keeps - kept;
            if (keeps - kept > kept)
                dark += keeps - kept;
            gaining.push_back({band, kept, keeps - kept});
        }
    }
    const auto level = [&](std::size_t slice) {
        float weighed = 0, risen = 0;
        for (const auto& [band, kept, gain] : gaining) {
            const float now = std::ranges::max(cells(spectrogram.Cells, slice, band - 1, 3));
            weighed += gain * now;
            risen += std::max(0.0f, now - kept);
        }
        return std::pair(weighed, risen);
    };
    const std::size_t swelled = attack + kSwellSlices;
    float least = std::numeric_limits<float>::max();
    std::size_t trough = 0;
    for (std::size_t slice = attack + kBurstSlices; slice < swelled; ++slice) {
        const auto [weighed, risen] = level(slice);
        if (weighed < least) {
            least = weighed;
            trough = slice;
        }
        if (risen < kRisenShare * lit)
            continue;
        if (trough > attack + kBurstSlices)
            return {trough, lit, false, dark};
        // A note that rose from the burst on, with no trough after it, may be the attack's own swell, which lifts the
        // bands beneath its lowest partial by less than a note beneath does, or its partials regaining what the burst
        // lit, as a bell's do through a limiter, which lift only bands that the burst had lit. Where those bands gain
        // as much as a note beneath lights, and those that gain more than they had held a third as much, a note came in
        // as the burst ended, though its partials, an octave or so under the loud note's, may fall where the burst lit
        // the bands nearly as loud; they tell that it came in but not where. Where the bands that gain more than they
        // had held gain as much as a note beneath lights alone, they were dark, and the note lit them: each band is
        // asked alone, for a partial of the loud note that rings on beneath its lowest, as a violin's fundamental may
        // ring well under its second, holds much through the burst and keeps about as much, which no note lit anew. The
        // burst's tail may lift the dark bands past much of their gain before they fall to where that note came in, so
        // its trough is sought all through the swell.
        if (lit < kLitBeneath || dark < kDarkBeneath)
            return {};
        if (dark < kLitBeneath)
            return {trough, lit, true, dark};
        for (std::size_t after = slice + 1; after < swelled; ++after) {
            if (const float deeper = level(after).first; deeper < least) {
                least = deeper;
                trough = after;
            }
        }
        return {trough, lit, trough == attack + kBurstSlices, dark};
    }
    return {};
}

/// What a strong attack's wake keeps in each band for hearing a soft note whose partials emerge from its burst: the
/// most that the band held in the 150 ms before the attack, and what its beating partials keep 300 to 500 ms on, and
/// 700 to 900 ms on where the song lasts so long. What a band keeps later is the least that it is there; a beat empties
/// the band only for a moment around each trough, so the least is read of the crests either side of each slice.
class Emergence {
public:
    Emergence(const Spectrogram& spectrogram, std::size_t attack, const Wake& wake)
        : m_spectrogram(spectrogram),
          m_attack(attack),
          m_wake(wake),
          m_before(HeldBefore(spectrogram, attack)),
          m_beating(spectrogram.Bands) {
        const std::size_t bands = spectrogram.Bands, heldEnd = attack + kHeldFrom + kHeldSlices;
        if (heldEnd + kBeatTrough <= spectrogram.Cells.size() / bands)
            m_lasting.resize(bands);
        for (std::size_t band = 0; band < bands; ++band) {
            m_beating[band] = KeepsBeating(band, attack + kSwellSlices, attack + kSwellSlices + kHeldOnSlices);
            if (!m_lasting.empty())
                m_lasting[band] = KeepsBeating(band, attack + kHeldFrom, heldEnd);
        }
    }

    /// Where a soft note emerging from the burst began, or 0: a note struck just after the attack, or else one held
    /// through a longer echo of the burst.
    std::size_t SoftNote() const {
        const std::size_t struck = StruckNote();
        return struck > 0 ? struck : HeldNote();
    }

private:
    /// Where a soft note struck just after the attack, beneath its lowest partial, began, or 0. The burst lights every
    /// band beneath that partial for a while, and the note's own rise is lost in it, but its partials emerge from it: a
    /// band that the burst lit no more than the bands a few away, that keeps more 300 ms on than it held before the
    /// attack and has fallen less from the burst than those bands, is such a partial. The note was struck where those
    /// bands were lowest together, and from there they regain their level, together, for the note lifts them all. A
    /// struck note's bands are as loud just after it as they are for most of the while later, or a little less where
    /// the pedal holds it in a hall, whose answer to it builds, where a bell's lower partials, lit by its own strike,
    /// beat and swell back for longer. Bands that were lowest just after the attack's
    /// peak and still lit far above what they held before it rose with the attack, as a rolled chord's low note does,
    /// and no note came in.
    std::size_t StruckNote() const {
        const Picked picked = Pick([](std::size_t, float lit) { return lit <= 0; });
        if (picked.Kept < kEmerged)
            return 0;
        // The partials of a struck note may beat and crest above their start now and then, but they mostly stay under
        // it; a bell's lower partials are louder later for most of the while. Yet they mostly stay above their trough,
        // for the note lifts them together from there; where they mostly keep no more later, some only regained what a
        // beat or a limiter took from a partial that rang on, while the rest faded, as the loud note's thump and its
        // room's echo do.
        // Where they were lowest just after the loud note's peak, yet each still held far more there than before the
        // attack, they never fell back from the burst but rose with it: a chord's low note, rolled by the hand a moment
        // after its top one, is one strike with it. A note struck after the burst lifts its partials from about what
        // they held before, for the burst's fade has left little more in them.
        float lit = 0;
        for (const std::size_t band : picked.Bands)
            lit += Cell(picked.Trough, band) - m_before[band];
        const bool rolled =
            picked.Trough <= m_attack + kRolledIn && lit >= kStillLit * static_cast<float>(picked.Bands.size());
        // A soft note held by the pedal in a hall may mostly keep a little more later than just after it was struck,
        // as the hall's answer to it builds, where a bell's lower partials swell back further. Not so where its
        // partials were lowest just after the loud note's peak: a limiter that ducked the burst lets its gain back up
        // from there, and lifts the bands of a note held on beneath it past what they held.
        const bool answered = picked.Trough > m_attack + kRolledIn && picked.Struck + kHallAnswer >= picked.Mostly;
        return picked.Regained >= kEmerged && (picked.Struck >= picked.Mostly || answered) &&
                       picked.Mostly - picked.AtTrough >= kRegainedAll && !rolled
                   ? picked.Trough
                   : 0;
    }

    /// Where a soft note held through a longer echo of the burst began, or 0: read so, a band that the burst lit a
    /// little above the bands a few away counts too, if it still keeps more 700 ms on than it held before the attack,
    /// as a partial held through the echo does, unless it is the loud note's own weak fundamental. Two bands at least
    /// must last so, and the trough must lie 40 ms after the attack or later, for the echo's first fall is no note's.
    /// The bands then need regain only half as much, but must mostly keep more above their trough, together and for
    /// each band picked: a bell's lower partials swelling back lift only a few of the many bands picked, and a
    /// limiter's regain lifts two of them by less.
    std::size_t HeldNote() const {
        if (m_lasting.empty())
            return 0;
        const auto lasts = [&](std::size_t band) {
            return m_lasting[band] - m_before[band] >= kHeldAbove && !m_wake.NearWeakFundamental(band);
        };
        const Picked picked =
            Pick([&](std::size_t band, float lit) { return lit <= 0 || (lit <= kHeldLit && lasts(band)); });
        const auto lasting = std::ranges::count_if(picked.Bands, lasts);
        if (picked.Kept < kEmerged || static_cast<std::size_t>(lasting) < kHeldBands)
            return 0;
        return picked.Trough >= m_attack + kTroughLate && picked.Regained >= kRegainedHeld &&
                       picked.Struck >= picked.Mostly &&
                       picked.Mostly - picked.AtTrough >=
                           std::max(kRegainedTogether, kRegainedEach * static_cast<float>(picked.Bands.size()))
                   ? picked.Trough
                   : 0;
    }

    /// The bands beneath the attack's lowest partial that a reading takes for a soft note's partials, and how they
    /// fare together.
    struct Picked {
        std::vector<std::size_t> Bands;
        float Kept = 0;          // what they keep 300 to 500 ms on above what they held before the attack, all told
        std::size_t Trough = 0;  // the slice where they were lowest together, within the burst's reach
        float AtTrough = 0;      // their level there, all told
        float Regained = 0;      // what they regain from it by 300 ms on, all told
        float Struck = 0;        // their level at its most just after the trough
        float Mostly = 0;        // and what it mostly is 300 to 500 ms on
    };

    float Cell(std::size_t slice, std::size_t band) const {
        return m_spectrogram.Cells[slice * m_spectrogram.Bands + band];
    }

    float KeepsBeating(std::size_t band, std::size_t from, std::size_t end) const {
        float least = std::numeric_limits<float>::max();
        for (std::size_t slice = from; slice < end; ++slice) {
            float crest = 0;
            for (std::size_t near = slice - kBeatTrough; near <= slice + kBeatTrough; ++near)
                crest = std::max(crest, Cell(near, band));
            least = std::min(least, crest);
        }
        return least;
    }

    /// The bands that keep more later than they held before the attack and have fallen less from the burst than the
    /// bands a few away, of those that `counts`, given how far the burst lit each above those bands.
    Picked Pick(const auto& counts) const {
        const std::vector<float>& burst = m_wake.Burst;
        const std::vector<float>& later = m_wake.Later;
        const auto fall = [&](std::size_t band) { return burst[band] - later[band]; };
        Picked picked;
        for (std::size_t band = kBandsApart; band + kBandsApart < m_wake.Lowest; ++band) {
            const std::size_t below = band - kBandsApart, above = band + kBandsApart;
            if (counts(band, burst[band] - std::max(burst[below], burst[above])) && m_beating[band] > m_before[band] &&
                fall(band) < std::min(fall(below), fall(above))) {
                picked.Bands.push_back(band);
                picked.Kept += m_beating[band] - m_before[band];
            }
        }
        const auto level = [&](std::size_t slice) {
            return std::accumulate(picked.Bands.begin(), picked.Bands.end(), 0.0f,
                                   [&](float sum, std::size_t band) { return sum + Cell(slice, band); });
        };
        picked.Trough = m_attack + 1;
        for (std::size_t slice = m_attack + 1; slice <= m_attack + kStrikeReach; ++slice) {
            if (level(slice) < level(picked.Trough))
                picked.Trough = slice;
        }
        picked.AtTrough = level(picked.Trough);
        for (const std::size_t band : picked.Bands)
            picked.Regained += std::max(0.0f, later[band] - Cell(picked.Trough, band));
        for (std::size_t slice = picked.Trough; slice <= picked.Trough + kStrikeReach; ++slice)
            picked.Struck = std::max(picked.Struck, level(slice));
        std::vector<float> swelling;
        for (std::size_t slice = m_attack + kSwellSlices; slice < m_attack + kSwellSlices + kHeldOnSlices; ++slice)
            swelling.push_back(level(slice));
        picked.Mostly = Percentile(swelling, 50, 1);
        return picked;
    }

    const Spectrogram& m_spectrogram;
    std::size_t m_attack;
    const Wake& m_wake;
    std::vector<float> m_before, m_beating, m_lasting;
};

std::vector<double> PickPeaks(const Flux& flux, const Spectrogram& spectrogram) {
    const double sliceSeconds = spectrogram.SliceSeconds;
    const std::span<const float> rise = flux.Rise;
    const float strong = StrongLevel(rise, sliceSeconds);
    const float flicker = Percentile(rise, 50, 1);  // what the flux mostly is between attacks
    const float strongFrom = std::max(kStrongShare * strong, kStrongMedians * flicker);
    const std::vector<std::size_t> peaks = Peaks(rise);
    const std::vector<std::size_t> attacks = StrongAttacks(rise, peaks, strongFrom);
    // Where the hiss sounds alone, every band flickers, and the flicker tops the song's median flux three times over
    // now and then, where the music kept most bands steady; but it lifts no band beyond the most that the band's own
    // hiss reaches, where a note's attack lifts some. A run of it makes no music dense.
    // A held voice's vibrato swells its partials back at each crest, and in a hall a crest now and then tops the song's
    // median flux three times over, as a soft note's attack does. Held for seconds, such crests would make the music
    // around them look as dense as fast notes do, and loosen the very guards that keep crests from being heard. But a
    // crest renews no four bands at once, lifts none far over its dip before it, and is far softer than the last
    // attack of the seconds before it that did renew four bands, its own note's or the last one's. It makes no music
    // dense either.
    const auto sparseReach = static_cast<std::size_t>(kSparseReach / sliceSeconds);
    std::vector<std::size_t> noteAttacks;
    std::optional<std::size_t> lastStruck;
    for (const std::size_t attack : attacks) {
        const bool struck = flux.Struck[attack] >= kStruckBands;
        const bool crest = !struck && flux.OverDip[attack] < kSoftRenewal && lastStruck &&
                           attack - *lastStruck <= sparseReach && rise[*lastStruck] >= kCrestUnder * rise[attack];
        if (flux.OverHiss[attack] > 0 && !crest)
            noteAttacks.push_back(attack);
        if (struck)
            lastStruck = attack;
    }
    const std::vector<float> sparseness = Sparseness(noteAttacks, rise.size(), sliceSeconds);
    const float prominence = kProminence * Mean(rise);
    const auto freshShare = [&](std::size_t slice) {
        return std::ranges::max(Around(flux.FreshRise, slice, kFreshReach, 1)) / rise[slice];
    };
    // A louder attack just before fills the held level with its burst, so a new note there shows by what it keeps. It
    // lifts the mean flux as far as the mean reaches, and so far the peak is measured against the median instead.
    const auto keepsInWake = [&](std::size_t slice) {
        return std::ranges::max(Around(rise, slice, kMeanReach, 0)) > std::max(rise[slice], kStrongShare * strong) &&
               flux.LastingRise[slice] >= kLastingShare * rise[slice];
    };
    // The flux peaks about two slices after the attack has entered the window.
    const auto onsetAt = [&](std::size_t peak) { return (static_cast<double>(peak) - kPeakLate) * sliceSeconds; };
    const auto peakOf = [&](double onset) {
        return static_cast<std::size_t>(std::lround(onset / sliceSeconds)) + kPeakLate;
    };
    std::vector<double> onsets;
    const auto lastHeard = [&]() -> std::size_t {  // the peak of the last onset heard, or 0
        return onsets.empty() ? 0 : peakOf(onsets.back());
    };
    // As far as the music is sparse, what the louder note's own swell holds on in its wake is no soft note's. Where
    // that note was heard and two bands or more swell 3.5 dB so past all that its bite lit, the swell may be its
    // pitch's own.
    const auto heldOnInWake = [&](std::size_t slice) {
        const std::span before = Around(rise, slice, kMeanReach, 0);
        const std::size_t attack =
            slice + 1 - before.size() + static_cast<std::size_t>(std::ranges::max_element(before) - before.begin());
        const bool swellsPastBite = lastHeard() == attack && flux.Struck[slice] >= kSwellingBands;
        return (IsOwnSwell(spectrogram, flux.HeldOnBands, slice, attack, swellsPastBite) ? 1 - sparseness[slice] : 1) *
               flux.HeldOn[slice];
    };
    // A soft note of another voice keeps the pulse of the strong attacks around it, on their half-beats. A single one
    // keeps no pulse: a held voice's swell back in its hall's echo falls a half-beat before the next note as often as
    // chance puts it there.
    const double halfBeat = Beat(attacks, sliceSeconds) / 2;
    const auto keepsPulse = [&](std::size_t slice) {
        const auto reach = static_cast<std::size_t>(kPulseReach / sliceSeconds);
        const auto first = std::ranges::lower_bound(attacks, slice - std::min(slice, reach));
        const auto end = std::ranges::upper_bound(attacks, slice + reach);
        const auto onBeat = std::count_if(first, end, [&](std::size_t attack) {
            return OffBeat((static_cast<double>(attack) - static_cast<double>(slice)) * sliceSeconds, halfBeat) <=
                   kOnBeat;
        });
        return halfBeat > 0 && end - first >= kPulseAttacks &&
               static_cast<float>(onBeat) >= kPulseShare * static_cast<float>(end - first);
    };
    // A bell struck again while a louder strike still rings, or fades from its damper, lifts its partials back only
    // towards what that one left held in their bands, but as a strong attack it renews four bands or more at once with
    // its knock and its own partials, where a beating partial swells back in its own band alone and a bowed note's
    // crest renews three at most.
    const auto struckAgain = [&](std::size_t slice) {
        return rise[slice] > strongFrom && flux.Struck[slice] >= kStruckBands;
    };
    // A note bowed a semitone from a louder one that has just stopped, where the room's echo kept the louder one's
    // bands from falling far, rises under the level that it left held there, but far above the echo, and so does a
    // bell struck again; a beating partial swells back neither so far in 80 ms nor in as many bands as a strong attack
    // lifts, and the first echoes of a loud attack follow it within 100 ms.
    const auto risesOverEcho = [&](std::size_t slice) {
        return rise[slice] > strongFrom && (flux.Renewal[slice] >= kGrowthRenewal || struckAgain(slice)) &&
               std::ranges::max(Around(rise, slice, kMeanReach, 0)) == rise[slice];
    };
    // A bowed note still grows for a vibrato cycle after its attack, a little at each crest, and never far above it.
    // A crest swells the partials that the note already sounds, back towards what they held at the last one; a note
    // struck anew, though it lifts no band far above what the louder one left ringing, renews several bands at once
    // with its knock and its own partials.
    // Yet a new note brings a pitch of its own: one that barely sounded since that attack, and lies beyond the
    // vibrato's reach from the pitch that the last note brought. Where notes overlap, the crest of one that came in
    // under the last may be where it takes over, but its pitch is the one that its own onset brought.
    const auto bringsNewPitch = [&](std::size_t slice, std::size_t attack) {
        const std::size_t last = lastHeard();
        const Gain gain = GainingPitch(spectrogram, peaks, attack, slice);
        if (gain.Sounded >= kNewPitchShare)
            return false;
        if (last == 0)
            return true;
        const Gain brought = GainingPitch(spectrogram, peaks, last - std::min(last, kGrowthReach), last);
        return std::abs(static_cast<double>(gain.Pitch) - static_cast<double>(brought.Pitch)) * kPitchStep >
               kVibratoReach;
    };
    // So a peak that brings a pitch of its own since the last peak of the 250 ms before it is a new note, however
    // little it lifts the flux above the mean around it, which the crests of the last note's vibrato lift, however
    // much of its rise only regains what its bands held, as the last note left them ringing in the room, and however
    // little it lifts its bands above what they and their neighbours held in the 150 ms before, which the last notes
    // and their echo lit beside its partials.
    // The peaks of the 250 ms before a slice, the latest last.
    const auto peaksBefore = [&](std::size_t slice) {
        return std::ranges::subrange(std::ranges::lower_bound(peaks, slice - std::min(slice, kGrowthReach)),
                                     std::ranges::lower_bound(peaks, slice));
    };
    const auto bringsNewNote = [&](std::size_t slice) {
        const auto before = peaksBefore(slice);
        return bringsNewPitch(slice, before.empty() ? slice - std::min(slice, kGrowthReach) : before.back());
    };
    // Where notes follow one another, a note bowed after the last one stands above the crests of the last one's
    // vibrato and of its own: its attack tops the flux of the 300 ms either side of it, beyond its own peak, where a
    // crest has another as high a vibrato's cycle before or after it, or the attack of its own note. Where the music is
    // wholly sparse, no crests crowd a held note's swell back in its hall's echo, which stands as far above the
    // flicker of the hiss around it. A note lifts a band beyond the most that the band's own hiss reaches, where a loud
    // hiss's flicker, standing as far above the flicker around it now and then, does not.
    const auto topsCrests = [&](std::size_t slice) {
        if (sparseness[slice] >= 1 || flux.OverHiss[slice] < kRenewal)
            return false;
        float crests = 0;
        for (std::size_t away = kPeakReach + 1; away <= kCrestReach; ++away) {
            if (away <= slice)
                crests = std::max(crests, rise[slice - away]);
            if (slice + away < rise.size())
                crests = std::max(crests, rise[slice + away]);
        }
        return rise[slice] >= kAboveCrests * crests;
    };
    const auto growsAfterAttack = [&](std::size_t slice) {
        if (flux.Renewal[slice] >= kGrowthRenewal || struckAgain(slice) || topsCrests(slice))
            return false;
        for (const std::size_t attack : std::views::reverse(peaksBefore(slice))) {
            if (kGrowthShare * rise[attack] > rise[slice])
                return !bringsNewPitch(slice, attack);
        }
        return false;
    };
    const auto isPeak = [&](std::size_t slice) {
        return std::ranges::binary_search(peaks, slice) ||
               (IsPeak(rise, slice, kPeakReach) && (keepsInWake(slice) || freshShare(slice) >= kFreshShare));
    };
    // A hammer's or a pluck's knock lifts many bands at once, where a beating partial swells in its own band alone.
    const auto knocked = [&](std::size_t slice) { return flux.Knocked[slice] >= kKnockBands; };
    // A held note's partials that swell back, as its hall's echo lets them back or its vibrato sweeps them, regain no
    // more than their own bands held since its onset, at its own pitch; a new note's partials move to bands of their
    // own or come in above that. As far as the music is sparse, a peak is measured so against what each band held since
    // the last onset found, and otherwise against the 80 ms before it.
    const auto topsOwnLevel = [&](std::size_t slice) {
        const std::size_t sounding = lastHeard();  // where the note that sounds now began
        if (sounding == 0 || sounding + kBurstSlices + kLag >= slice)
            return true;
        const std::size_t bands = spectrogram.Bands;
        const std::span cells = spectrogram.Cells;
        float most = -std::numeric_limits<float>::max();
        for (std::size_t band = 0; band < bands; ++band) {
            float own = 0, lately = 0;
            for (std::size_t before = sounding + kBurstSlices + 1; before + kLag <= slice; ++before) {
                own = std::max(own, cells[before * bands + band]);
                if (before + kEchoReach >= slice)
                    lately = std::max(lately, cells[before * bands + band]);
            }
            most = std::max(most, cells[slice * bands + band] - std::lerp(lately, own, sparseness[slice]));
        }
        return most >= kRenewal;
    };
    // The median flux of the 100 ms before a peak: the flicker of the note held until then, or of its echo and the
    // hiss. A note bowed in slowly keeps rising after its peak, and its own swell and vibrato lift the flux after it
    // above the flicker that it came in over.
    const auto medianBefore = [&](std::size_t slice) {
        return Percentile(Around(rise, slice - 1, kMeanReach - 1, 0), 50, 1);
    };
    // As far as the music is sparse, a band renews only above the most that its own hiss reaches: the hiss of a band
    // of a bin or two flickers far, where a note lifts its band far over its hiss.
    const auto renewal = [&](std::size_t slice) {
        return std::lerp(flux.Renewal[slice], flux.OverHiss[slice], sparseness[slice]);
    };
    // So it does before the music begins, however dense the music after it: the seconds around a peak there hold only
    // the attacks that follow it, and until then the bands hold only the hiss, whose flicker now and then lifts a band
    // over its 80 ms before, and now and then many bands at once, standing as far above the flicker around it as a note
    // struck anew. The music begins with the first strong attack that lifts a band by 1.3 dB above the most that its
    // hiss reaches. Where less than 80 ms of measured flux lie before the peak, as in a recording's first moments, they
    // are too short to have held the most that the hiss flickers to, and the band must rise by 3.5 dB above that most,
    // as a note's first partials do.
    const auto begins =
        std::ranges::find_if(attacks, [&](std::size_t attack) { return flux.OverHiss[attack] >= kRenewal; });
    const std::size_t firstAttack = begins == attacks.end() ? rise.size() : *begins;
    const std::size_t measured = spectrogram.FirstWhole + kLag + kEchoReach;  // the first slice with 80 ms before it
    const auto renews = [&](std::size_t slice) {
        return (slice < firstAttack ? flux.OverHiss[slice] : renewal(slice)) >= kRenewal;
    };
    const auto clearsHissAtStart = [&](std::size_t slice) {
        return slice >= firstAttack || slice >= measured || flux.OverHiss[slice] >= kSoftRenewal;
    };
    // Once the music has stopped, and no two bands have kept their level above the most that their hiss reaches for
    // seconds, the hiss sounds alone, and its flicker now and then lifts many bands at once as far as a strong attack,
    // and one of them 3.5 dB over the 150 ms before; but it lifts none far above the most that the band's hiss
    // reaches, where a note that begins the music again lifts its partials far over the hiss.
    const auto quietSlices = static_cast<std::size_t>(kQuietSeconds / sliceSeconds);
    const auto beginsAgain = [&](std::size_t slice) {
        const std::size_t before = slice - std::min<std::size_t>(slice, kLag + 1);
        return before - flux.Sounded[before] < quietSlices || flux.OverHiss[slice] >= kOverQuiet;
    };
    const auto standsOut = [&](std::size_t slice) {
        if (!beginsAgain(slice))
            return false;
        const std::span around = Around(rise, slice, kMeanReach, kMeanReach);
        // A louder attack lifts the mean around it, but not the median, which is the flicker of the hiss there or of
        // the vibrato of a note that is held. A soft note in its wake is no share of the song's strong attacks, but
        // what it keeps tells it from the attack's burst and the room's echo. Once the burst has passed, a limiter
        // lets its gain back up and a hall's echo of the burst swells in, and both lift the bands back towards what
        // the burst had lit; they lift none of them far above it, nor keep any of their rise for 200 ms clear of
        // the hiss and of what the bands had kept, where a soft note does one or the other. One that lifts a band far
        // above what the burst left, which the loud note's ringing never does either, need top the median no more
        // than in sparse music, however crowded the music is. What the loud note's own swell keeps is none of a soft
        // note's, whichever way it counts.
        const float median = Percentile(around, 50, 1);
        if (keepsInWake(slice)) {
            const float medians =
                flux.Renewal[slice] >= kWakeRenewal || (knocked(slice) && flux.Renewal[slice] >= kSoftRenewal)
                    ? kSparseLocalMedians
                    : std::lerp(kDenseMedians, kSparseLocalMedians, sparseness[slice]);
            const float heldOn = heldOnInWake(slice);
            return (flux.Renewal[slice] >= kSoftRenewal || heldOn > 0) &&
                   (rise[slice] > std::max(medians * median, median + prominence) || heldOn >= kWakeHeldOn);
        }
        // A note struck anew lifts all its bands at once, far above the flicker around it, though a louder one just
        // before may have left more in each; a beating partial swells alone, and only regains what it had. Where the
        // music is dense, the louder notes either side of a soft one set the song's mean flux and lift the mean around
        // it, as a loud attack lifts it in its wake, so there the median, which it tops nine times over, or three times
        // over if its knock lifts many bands at once, is what it stands out from.
        const bool struckAnew = rise[slice] > (knocked(slice) ? kSparseLocalMedians : kDenseMedians) * median;
        const float lifted = (struckAnew ? sparseness[slice] : 1) * Mean(around);
        const float margin = std::max(prominence, sparseness[slice] * kSparseProminence * strong);
        std::optional<bool> newNote;  // asked at most once, for the pitch is costly to hear
        const auto bringsNewNoteHere = [&] { return newNote ? *newNote : *(newNote = bringsNewNote(slice)); };
        // Where the music is wholly sparse, an organ's chord held into the next, and the hall's echo of it, keep lit
        // the partials that the next chord shares with it, so a softer chord lifts few bands and stands out little from
        // the flicker around it; but most of what it lifts is new and lasts, where a vibrato's crest mostly regains
        // what its partials held a moment before and the hiss's flicker keeps nothing.
        const bool litAnew = sparseness[slice] >= 1 && freshShare(slice) >= kLitAnewShare &&
                             rise[slice] > kLitAnewAbove * std::max(Mean(around), median) &&
                             flux.LastingRise[slice] >= kLastingShare * rise[slice];
        return (rise[slice] > lifted + std::max(margin, sparseness[slice] * kSparseMedians * flicker) ||
                bringsNewNoteHere() || litAnew) &&
               (rise[slice] > sparseness[slice] * kSparseLocalMedians * std::min(median, medianBefore(slice)) ||
                topsCrests(slice) || litAnew) &&
               (freshShare(slice) >= sparseness[slice] * kFreshShare || risesOverEcho(slice) || bringsNewNoteHere() ||
                topsCrests(slice)) &&
               ((struckAnew && slice >= firstAttack) || renews(slice)) && clearsHissAtStart(slice) &&
               (flux.OverDip[slice] >= sparseness[slice] * kSoftRenewal || bringsNewNoteHere()) &&
               (keepsPulse(slice) ||
                ((rise[slice] > strongFrom || (renewal(slice) >= kSoftRenewal && topsOwnLevel(slice))) &&
                 !growsAfterAttack(slice)));
    };
    std::vector<bool> heard(rise.size());  // the peaks heard as onsets
    for (std::size_t slice = 0; slice < rise.size(); ++slice) {
        if (rise[slice] > 0 && isPeak(slice) && standsOut(slice)) {
            onsets.push_back(onsetAt(slice));
            heard[slice] = true;
        }
    }
    // A note that comes in beneath a strong attack in sparse music is heard where its bands began to rise. Where it
    // made no peak of its own, the bands that it lit tell of it, if they gain as much as a note beneath lights, or a
    // third as much where they were dark through the burst. A peak whose rise tops what its bands held through the
    // attack's burst came once the note had swelled above it, so it is moved back there; one that tops it not, as a
    // soft note struck in the wake does, is where the note was struck, and so is one after an attack heard as no note,
    // as a held voice's swell back in its hall's echo, whose partials hid no note's rise.
    // A soft note struck just after the loud one lights none of those bands far above the burst, or too few of them to
    // have swelled in there, but its partials emerge from it, and it is heard where they were lowest. Where the bands
    // rose from the burst on, they tell that a note came in but not where: if its partials emerge from the burst, it
    // is heard where they were lowest, and as the burst ended otherwise.
    // A soft note an octave or so beneath a held loud one lights none of those bands, but its odd partials come in
    // between the loud note's, and it is heard where they peaked least after the burst, where the loud note was held
    // alone until its partials were read, 500 ms on.
    // Where a note's bands were lowest is where it came in, for they rise from the next slice on. A flux peak lags its
    // onset by two slices, as the attack fills the window, but a trough lags nothing: heard two slices early, a soft
    // note struck late in the loud one's wake would be heard before it was struck.
    const auto comesInAt = [&](std::size_t trough) { return static_cast<double>(trough) * sliceSeconds; };
    std::vector<double> beneath;
    for (const std::size_t attack : attacks) {
        const std::optional<Wake> wake = sparseness[attack] < 1 ? std::nullopt : WakeOf(spectrogram, attack);
        if (!wake)
            continue;
        const double loud = onsetAt(attack);
        const auto near = [&](double at) {
            return std::ranges::find_if(onsets,
                                        [&](double onset) { return onset > loud && std::abs(onset - at) < kSameNote; });
        };
        const auto [from, lit, rose, dark] = ComesInBeneath(spectrogram, attack, *wake);
        const double at = comesInAt(from);
        const auto found = from > 0 ? near(at) : onsets.end();
        if (found != onsets.end()) {
            if (!rose && heard[attack] && freshShare(peakOf(*found)) >= kFreshShare)
                *found = std::min(*found, at);
        } else if (from > 0 && !rose && (lit >= kLitBeneath || dark >= kDarkBeneath)) {
            beneath.push_back(at);
        } else if (const std::size_t struck = Emergence(spectrogram, attack, *wake).SoftNote();
                   struck > 0 && near(comesInAt(struck)) == onsets.end()) {
            beneath.push_back(comesInAt(struck));
        } else if (from > 0 && rose && struck == 0) {
            beneath.push_back(at);
        } else if (const std::size_t under = NewPitchBeneath(spectrogram, attack);
                   under > 0 && std::ranges::none_of(onsets, [&](double onset) {
                       return onset > loud && onset < comesInAt(attack + kSwellSlices + kHeldOnSlices);
                   })) {
            beneath.push_back(comesInAt(under));
        }
    }
    onsets.insert(onsets.end(), beneath.begin(), beneath.end());
    std::ranges::sort(onsets);
    return onsets;
}

}  // namespace

std::vector<double> DetectOnsets(const AudioClip& clip) {
    constexpr int kLowestRate = 4000;
    const auto decoder = clip.OpenDecoder();
    if (!decoder || decoder->SampleRate() < kLowestRate || decoder->IsCutOff())
        return {};
    Spectrogram spectrogram = Analyse(*decoder);
    const float loud = Percentile(spectrogram.Cells, kLoudEnd, 17);
    if (!(loud > kSilence))
        return {};
    const Flux flux = Measure(spectrogram, loud);
    return PickPeaks(flux, spectrogram);
}

}  // namespace Engine
