#pragma once

// Lets the engine read its packaged resources (the solar-term table) from
// the app's Qt resources under :/almanac/.
class QtResourceReader {
public:
    static void install();
};
