#pragma once

namespace engine {

/// The frame's clocks. Game time is scaled by the time scale; real time is not.
struct TimeState {
    double GameTime = 0;
    double UnscaledTime = 0;
    double RealtimeSinceStartup = 0;
    double FixedTime = 0;
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    float FixedDeltaTime = 0.02f;
    float TimeScale = 1;
    /// A longer frame is treated as this long, so a stall never spirals into steps.
    float MaximumDeltaTime = 1.0f / 3.0f;
    long long FrameCount = 0;
    long long StepIndex = 0;
    int TargetFrameRate = -1;
    bool InFixedStep = false;
    double Accumulator = 0;
};

/// Read access to the current world's clocks, named as the game reads them.
class Time {
public:
    /// Game seconds since the start (the step's time inside FixedUpdate).
    static float GameTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    /// Scaled frame delta (the fixed delta inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool InFixedStep();
};

}  // namespace engine
