/*
 * Turns text into `Note` records and mixes them into a signal. `play` and `accompany` both read
 * all their text first and then hand the notes to `perform`, so unreadable text throws before that
 * call has mixed anything. Pitches are counted in semitones above C0 until `hzOf` converts them,
 * and time is counted in steps until `perform` places the notes.
 */
#include "content/sounds/synth/score.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace lumbreck::synth {
namespace {

constexpr int kOctave = 12;  // semitones

/// A note, in semitones above C0, and its place in steps.
struct Note {
  int semitone;
  int start;
  int steps = 1;
};

// The words are views into `text`, which must outlive them. Runs of separators yield no empty
// words, so `takeRoot` can look at the first letter unchecked.
std::vector<std::string_view> wordsOf(std::string_view text, std::string_view separators = " |") {
  std::vector<std::string_view> words;
  for (std::size_t from = text.find_first_not_of(separators); from < text.size();) {
    const std::size_t to = text.find_first_of(separators, from);
    words.push_back(text.substr(from, to - from));
    from = text.find_first_not_of(separators, to);
  }
  return words;
}

[[noreturn]] void reject(std::string_view word) {
  throw std::invalid_argument("Unreadable in a score: '" + std::string(word) + "'");
}

// Takes exactly one digit, so a missing octave and "C10" are both rejected.
int digitOf(std::string_view word) {
  if (word.size() != 1 || word[0] < '0' || word[0] > '9') reject(word);
  return word[0] - '0';
}

/// Takes a letter and its sharp or flat off the front of `word`, and gives its semitones above C.
int takeRoot(std::string_view& word) {
  // The letter's place in this string is its semitone: C is 0, E 4, F 5, B 11. The gaps stand for
  // the black keys.
  const std::size_t letter = std::string_view("C D EF G A B").find(word.front());
  if (letter == std::string_view::npos) reject(word);
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') ? 1 : (word.starts_with('b') ? -1 : 0);
  if (accidental != 0) word.remove_prefix(1);
  // May fall outside 0 to 11, which the octave then evens out: "Cb4" is -1 + 48 = 47, the same as
  // "B3".
  return static_cast<int>(letter) + accidental;
}

int semitoneOf(std::string_view note) {
  const int root = takeRoot(note);
  return root + kOctave * digitOf(note);
}

int chordTone(std::string_view chord, int index) {
  static const std::map<std::string_view, std::vector<int>> kShapes{
      {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
  // Leaves just the chord's suffix in `chord`, which is the key into `kShapes`.
  const int root = takeRoot(chord);
  if (!kShapes.contains(chord)) reject(chord);
  const std::vector<int>& shape = kShapes.at(chord);
  const int tones = static_cast<int>(shape.size());
  // Indices past the shape carry on an octave up: 3 is 0 + 12 in "C", but 7 + 10 = 17 in "G7".
  return root + shape[index % tones] + kOctave * (index / tones);
}

/// Appends the notes of `text` from `step` on, and gives the step after its last word.
int readNotes(std::string_view text, int step, const std::function<int(std::string_view)>& semitone,
              std::vector<Note>& notes) {
  // The notes from here on belong to the latest word, and "-" lengthens them all. "C4+E4 - ."
  // gives two notes of 2 steps and returns 3. After a rest, or at the start of the text, there is
  // nothing to hold, so a pattern cannot extend the chord before it.
  std::size_t firstHeld = notes.size();
  for (const std::string_view word : wordsOf(text)) {
    if (word == "-") {
      for (std::size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].steps;
    } else {
      firstHeld = notes.size();
      for (const std::string_view name : wordsOf(word, "+.")) notes.push_back({semitone(name), step});
    }
    ++step;
  }
  return step;
}

float hzOf(int semitone) {
  constexpr int kConcertA = 9 + 4 * kOctave;
  // C4 is semitone 48, nine below A4, which gives 261.6 Hz.
  return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / kOctave);
}

/// Notes off the beat are a little softer, as a player would make them.
float accentAt(int step) { return step % 2 == 0 ? 1 : 0.82f; }

void perform(Signal& out, const std::vector<Note>& notes, Instrument instrument, float stepSeconds, float startSeconds,
             float level) {
  // Notes of equal pitch and length are rendered once and mixed in wherever they recur.
  std::map<std::pair<int, int>, Signal> made;
  for (const Note& note : notes) {
    const std::pair key{note.semitone, note.steps};
    if (!made.contains(key)) made.emplace(key, instrument(hzOf(note.semitone), note.steps * stepSeconds));
    out.addAt(startSeconds + note.start * stepSeconds, made.at(key), level * accentAt(note.start));
  }
}

}  // namespace

Score& Score::play(Instrument instrument, std::string_view notes, float level) {
  std::vector<Note> read;
  readNotes(notes, 0, semitoneOf, read);
  perform(out_, read, instrument, stepSeconds_, startSeconds_, level);
  return *this;
}

Score& Score::accompany(Instrument instrument, std::string_view chords, int octave, std::string_view pattern,
                        float level) {
  std::vector<Note> read;
  int step = 0;
  for (const std::string_view chord : wordsOf(chords)) {
    const auto semitone = [&](std::string_view tone) { return kOctave * octave + chordTone(chord, digitOf(tone)); };
    // Steps run on from chord to chord: after a pattern of 8 words the second chord starts at step
    // 8. A pattern of odd length puts every other chord on a softer step.
    step = readNotes(pattern, step, semitone, read);
  }
  perform(out_, read, instrument, stepSeconds_, startSeconds_, level);
  return *this;
}

}  // namespace lumbreck::synth
