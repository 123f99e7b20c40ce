#pragma once

// The reel's timing: where it stops and when it clicks as it slows down. Its scroll value
// runs from 1 down to the stop position.
class LootBoxReel {
public:
    // The stop positions, one picked uniformly per opening.
    static constexpr float kStopPositions[4] = {0.118f, 0.135f, 0.1f, 0.124f};
    // The click step used when the bag is too small for the spacing formula.
    static constexpr float kFallbackClickStep = 0.02f;

    // With n items in the bag: b = 1 / (2n - 10), a click spacing of 2b and the first click
    // below 1 - b. Five items or fewer would divide by zero or space clicks negatively, so
    // they take the fixed step instead.
    explicit LootBoxReel(int bagItemCount);

    float soundDelay() const { return soundDelay_; }
    float nextValueForClickSound() const { return nextValueForClickSound_; }

    // The reel moved to t: true when a click plays now (the next click is then due one
    // spacing lower).
    bool Step(float t);

    // One of the stop positions (one generator draw).
    static float PickStopPosition();

private:
    float soundDelay_;
    float nextValueForClickSound_;
};
