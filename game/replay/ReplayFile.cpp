// SPDX-FileCopyrightText: 2026 The Kerbloom developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/replay/ReplayFile.h"

#include <fstream>
#include <system_error>

#include "game/saved/AtomicFile.h"
#include "support/Error.h"

namespace kerbloom {
namespace {

// Layout, every number a little-endian base-128 varint unless said otherwise:
//   "KBRP", format version (byte), program version, data set (each a length
//   and bytes), stage, the three stocks, walker count, walker and visitor
//   timers, the generator's "left" and its 624 words (4 bytes each),
//   frame count, one nibble per frame (the change from the frame before,
//   -7..7 stored plus 7, or 15 for a value listed after the nibbles), the
//   count of listed values and the values, key count and per key the frames
//   since the key before, its code and modifier bits (byte), the snapshots,
//   clear (1) or loss (2) as a byte, the outcome, and last a 32-bit FNV-1a
//   hash of everything before it (4 bytes).
constexpr std::string_view kMagic = "KBRP";
// A frame within 7 ms of the one before is stored as a nibble from 0 to 14. 15 marks a value
// listed after the nibbles.
constexpr int kNibbleReach = 7;
constexpr uint8_t kEscapeNibble = 15;
// These are the bits of the modifier byte stored with each key; any other bit is refused on
// reading.
constexpr uint8_t kShiftBit = 1;
constexpr uint8_t kCtrlBit = 2;
// This byte after the snapshots tells a clear from a loss; any other value is refused.
constexpr uint8_t kClearedMark = 1;
constexpr uint8_t kLostMark = 2;
// Any one number of a replay: a frame of a minute, a count, a code.
constexpr uint32_t kMaxNumber = 60000;
// This caps each text's length, so a damaged length cannot ask for a huge string.
constexpr std::size_t kMaxTextBytes = 256;

// This is the 32-bit FNV-1a hash, with its standard offset basis and prime. The unsigned
// arithmetic wraps modulo 2^32.
uint32_t fnv1a(std::string_view bytes)
{
    uint32_t hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

class Writer {
public:
    void byte(uint8_t value) { out_.push_back(static_cast<char>(value)); }
    // Numbers are written seven bits at a time, lowest first, with the high bit set on every byte
    // but the last. For example, 300 is written as 0xAC 0x02.
    void number(uint32_t value)
    {
        while (value >= 0x80) {
            byte(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        byte(static_cast<uint8_t>(value));
    }
    // A word is four fixed bytes, least significant first. It is used for the generator's words
    // and the hash.
    void word(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<uint8_t>(value >> shift));
    }
    void text(const std::string& value)
    {
        // A text is its byte length as a number, then the raw bytes.
        number(static_cast<uint32_t>(value.size()));
        out_ += value;
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

// The reader throws this on any malformed input, and decodeReplay turns it into the one bad-replay
// error.
struct Damaged {};

// Each read checks what is left, and only the shortest form of a number is
// accepted, so that one replay has exactly one encoding.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    uint8_t byte()
    {
        if (pos_ >= in_.size())
            throw Damaged{};
        return static_cast<uint8_t>(in_[pos_++]);
    }
    // A fifth byte, at shift 28, may carry only 4 bits, so the value fits 32 bits. A final zero
    // byte after the first byte is a padded form, such as 0x80 0x00 for 0, and is refused. A value
    // above max is refused too.
    uint32_t number(uint32_t max = kMaxNumber)
    {
        uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t b = byte();
            if (shift == 28 && b > 0x0F)
                throw Damaged{};
            value |= uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) {
                if (b == 0 && shift > 0)
                    throw Damaged{};
                break;
            }
        }
        if (value > max)
            throw Damaged{};
        return value;
    }
    // The default max of 60000 keeps the cast to int in range.
    int count(uint32_t max = kMaxNumber) { return static_cast<int>(number(max)); }
    uint32_t word()
    {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= uint32_t{byte()} << shift;
        return value;
    }
    std::string text()
    {
        // The length is capped at kMaxTextBytes, and need checks that the bytes are present before
        // substr takes them.
        const std::size_t size = number(kMaxTextBytes);
        need(size);
        std::string value(in_.substr(pos_, size));
        pos_ += size;
        return value;
    }
    // The subtraction cannot wrap, since every read keeps pos_ at most in_.size().
    void need(std::size_t size) const
    {
        if (in_.size() - pos_ < size)
            throw Damaged{};
    }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == in_.size(); }

private:
    std::string_view in_;
    std::size_t pos_ = 0;
};

// The seven values go in StageState's field order, and readState reads them back in that same
// order.
void writeState(Writer& out, const StageState& state)
{
    for (const int value :
         {state.cellsLeft, state.life, state.rainStock, state.healthStock, state.timeStock, state.enemies, state.cover})
        out.number(static_cast<uint32_t>(value));
}

StageState readState(Reader& in)
{
    StageState state;
    for (int* value : {&state.cellsLeft, &state.life, &state.rainStock, &state.healthStock, &state.timeStock,
                       &state.enemies, &state.cover})
        *value = in.count();
    return state;
}

void writeStart(Writer& out, const StageStart& start)
{
    for (const int value : {start.stage, start.rainStock, start.healthStock, start.timeStock, start.personCount,
                            start.personTimer, start.visitorTimer})
        out.number(static_cast<uint32_t>(value));
    // left is a number, and the generator's words follow as fixed 4-byte words.
    out.number(static_cast<uint32_t>(start.random.left));
    for (const uint32_t word : start.random.words)
        out.word(word);
}

StageStart readStart(Reader& in)
{
    StageStart start;
    for (int* value : {&start.stage, &start.rainStock, &start.healthStock, &start.timeStock, &start.personCount,
                       &start.personTimer, &start.visitorTimer})
        *value = in.count();
    // left must be a valid index into words, so it is bounded by the word count minus 1.
    start.random.left = in.count(static_cast<uint32_t>(start.random.words.size()) - 1);
    for (uint32_t& word : start.random.words)
        word = in.word();
    return start;
}

// The difference is taken in 64 bits, so subtracting two uint32 values cannot wrap.
bool nearby(uint32_t value, uint32_t before)
{
    const int64_t change = int64_t{value} - int64_t{before};
    return change >= -kNibbleReach && change <= kNibbleReach;
}

// For example, frames 16, 17 and 33 give the nibbles 15, 8 and 15. 16 is out of reach of the
// starting 0, 17 is 17 - 16 + 7, and 33 is out of reach of 17. That writes the bytes 0x8F and
// 0x0F, then the listed count 2, then 16 and 33.
void writeFrames(Writer& out, const std::vector<uint32_t>& frames)
{
    out.number(static_cast<uint32_t>(frames.size()));
    std::vector<uint32_t> listed;
    uint8_t pending = 0;
    uint32_t before = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        uint8_t nibble = kEscapeNibble;
        if (nearby(frames[i], before))
            nibble = static_cast<uint8_t>(int64_t{frames[i]} - before + kNibbleReach);
        else
            listed.push_back(frames[i]);
        before = frames[i];
        // An even index fills the low nibble and an odd index the high one. An odd count leaves
        // the last byte's high nibble 0, which readFrames demands.
        if (i % 2 == 0) {
            pending = nibble;
        } else {
            out.byte(static_cast<uint8_t>(pending | nibble << 4));
        }
    }
    if (frames.size() % 2 == 1)
        out.byte(pending);
    out.number(static_cast<uint32_t>(listed.size()));
    for (const uint32_t value : listed)
        out.number(value);
}

std::vector<uint32_t> readFrames(Reader& in)
{
    // Two frames a byte: more than the bytes hold is a damaged count.
    const uint32_t count = in.number(2 * kMaxReplayBytes);
    // A replay with no frames is refused, so lastFrame() indexes a real frame in any decoded
    // replay.
    if (count == 0)
        throw Damaged{};
    // The nibble bytes are checked to be present before the vector is allocated.
    in.need((count + 1) / 2);
    std::vector<uint8_t> nibbles(count);
    for (uint32_t i = 0; i < count; i += 2) {
        const uint8_t b = in.byte();
        nibbles[i] = b & 0x0F;
        if (i + 1 < count)
            nibbles[i + 1] = b >> 4;
        else if ((b >> 4) != 0)
            throw Damaged{};
    }
    // There is at most one listed value per frame.
    const uint32_t listedCount = in.number(count);
    std::vector<uint32_t> frames(count);
    uint32_t listed = 0;
    uint32_t before = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (nibbles[i] == kEscapeNibble) {
            // An escape with no listed value left is damage.
            if (listed++ == listedCount)
                throw Damaged{};
            frames[i] = in.number();
            // A listed value within reach of the frame before would have been written as a nibble,
            // so it is refused. That keeps one encoding per replay.
            if (nearby(frames[i], before))
                throw Damaged{};
        } else {
            frames[i] = static_cast<uint32_t>(int64_t{before} + nibbles[i] - kNibbleReach);
        }
        // Each frame must be from 1 to kMaxNumber ms. A nibble can step below 1: 3 before and
        // nibble 0 gives -4, which casts to a huge uint32 and is refused.
        if (frames[i] == 0 || frames[i] > kMaxNumber)
            throw Damaged{};
        before = frames[i];
    }
    // Every listed value must be used by an escape.
    if (listed != listedCount)
        throw Damaged{};
    return frames;
}

void writeKeys(Writer& out, const std::vector<KeyPress>& keys)
{
    out.number(static_cast<uint32_t>(keys.size()));
    uint32_t before = 0;
    for (const KeyPress& key : keys) {
        // Each key is stored as the gap in frames since the key before, so the keys are expected
        // in frame order.
        out.number(key.frame - before);
        out.number(static_cast<uint32_t>(key.code));
        out.byte(static_cast<uint8_t>((key.shift ? kShiftBit : 0) | (key.ctrl ? kCtrlBit : 0)));
        before = key.frame;
    }
}

std::vector<KeyPress> readKeys(Reader& in, std::size_t frameCount)
{
    // The count is bounded by the file size limit. Each key takes at least three bytes (gap, code
    // and modifiers), which the need below checks.
    const uint32_t count = in.number(static_cast<uint32_t>(kMaxReplayBytes));
    // Three bytes a key at least.
    in.need(std::size_t{count} * 3);
    std::vector<KeyPress> keys(count);
    uint32_t before = 0;
    for (KeyPress& key : keys) {
        key.frame = before + in.number();
        // A key must fall on a frame that exists.
        if (key.frame >= frameCount)
            throw Damaged{};
        // A key code is at most 0xFFFF.
        key.code = in.count(0xFFFF);
        const uint8_t modifiers = in.byte();
        // Bits other than Shift and Ctrl are refused, so the encoding stays unique.
        if ((modifiers & ~(kShiftBit | kCtrlBit)) != 0)
            throw Damaged{};
        key.shift = (modifiers & kShiftBit) != 0;
        key.ctrl = (modifiers & kCtrlBit) != 0;
        before = key.frame;
    }
    return keys;
}

Replay decodeBody(Reader& in)
{
    Replay replay;
    replay.programVersion = in.text();
    replay.dataSet = in.text();
    replay.start = readStart(in);
    replay.frames = readFrames(in);
    replay.keys = readKeys(in, replay.frames.size());
    // The snapshot count is not stored but derived from the frame count. For example, 120 frames
    // give (120 - 1) / 60 = 1 snapshot, and 121 frames give 2.
    replay.checkpoints.resize(Replay::checkpointCount(replay.frames.size()));
    for (StageState& state : replay.checkpoints)
        state = readState(in);
    const uint8_t end = in.byte();
    if (end != kClearedMark && end != kLostMark)
        throw Damaged{};
    replay.cleared = end == kClearedMark;
    replay.outcome = readState(in);
    return replay;
}

tovi::Error badReplay(const std::string& name)
{
    // The message is kBadReplayText, then the file name on a line of its own.
    return tovi::Error(std::string(kBadReplayText) + "\n" + name);
}

} // namespace

uint64_t Replay::playTimeMs() const
{
    // The sum is kept in 64 bits, so long plays cannot overflow it.
    uint64_t total = 0;
    for (const uint32_t ms : frames)
        total += ms;
    return total;
}

std::string encodeReplay(const Replay& replay)
{
    Writer out;
    // The magic starts the buffer, and every later write appends to it.
    out.bytes() = kMagic;
    out.byte(Replay::kFormatVersion);
    out.text(replay.programVersion);
    out.text(replay.dataSet);
    writeStart(out, replay.start);
    writeFrames(out, replay.frames);
    writeKeys(out, replay.keys);
    for (const StageState& state : replay.checkpoints)
        writeState(out, state);
    out.byte(replay.cleared ? kClearedMark : kLostMark);
    writeState(out, replay.outcome);
    // The hash covers everything from the magic through the outcome and is appended as a 4-byte
    // word.
    out.word(fnv1a(out.bytes()));
    return std::move(out.bytes());
}

Replay decodeReplay(std::string_view bytes, const std::string& name)
{
    // The magic and the size are checked before any parsing. A file over kMaxReplayBytes is
    // refused without being read.
    if (bytes.substr(0, kMagic.size()) != kMagic || bytes.size() > kMaxReplayBytes)
        throw badReplay(name);
    Reader in(bytes.substr(kMagic.size()));
    try {
        // A version mismatch gets its own message naming both versions, rather than the generic
        // bad-replay error.
        const int version = in.byte();
        if (version != Replay::kFormatVersion)
            throw tovi::Error("このリプレイは別の版のものです（形式 " + std::to_string(version) + "、この版は " +
                              std::to_string(Replay::kFormatVersion) + "）。\n" + name);
        Replay replay = decodeBody(in);
        // The hash is checked last, so that a damaged file is read through
        // as far as it goes before it is refused.
        const std::size_t hashed = kMagic.size() + in.position();
        // Bytes left over after the hash are refused as well.
        if (in.word() != fnv1a(bytes.substr(0, hashed)) || !in.atEnd())
            throw Damaged{};
        return replay;
    } catch (const Damaged&) {
        throw badReplay(name);
    }
}

Replay readReplay(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // This reads one byte more than the limit, so an oversize file arrives longer than
    // kMaxReplayBytes and decodeReplay refuses it.
    std::string bytes(kMaxReplayBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reaching end of file sets failbit together with eofbit, so that case is accepted. badbit, or
    // failbit without eof, is a read error.
    if (file.bad() || (!file && !file.eof()))
        throw badReplay(path);
    // The buffer is trimmed to the bytes actually read.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return decodeReplay(bytes, path);
}

void writeReplay(const std::string& path, const Replay& replay)
{
    try {
        // A std::system_error from writeFileAtomically becomes a tovi::Error naming the path.
        writeFileAtomically(path, encodeReplay(replay));
    } catch (const std::system_error& error) {
        throw tovi::Error("リプレイを保存できません。\n" + path);
    }
}

} // namespace kerbloom
