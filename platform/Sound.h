#pragma once

#include <QString>

#include <memory>

namespace platform {

// Where named sounds go. The program's own sink plays our short sounds; tests install
// a recording sink.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& name) = 0;
};

// Named sounds ("Submarine", "Pop", "Tink") played through the installed sink; silent until
// one is installed (the program installs a SystemSoundSink at start).
class Sound {
public:
    static void play(const QString& name);
    // Installs `sink` (null: silence); answers the previous one.
    static std::shared_ptr<SoundSink> setSink(std::shared_ptr<SoundSink> sink);
};

// Plays "<folder>/<name>.wav" from the caller's folder (the program's is compiled in as
// ":/sounds") with the desktop's sound player (paplay, pw-play or aplay, whichever exists),
// copied once into the cache folder. Missing player or sound: silence.
class SystemSoundSink : public SoundSink {
public:
    explicit SystemSoundSink(QString folder);
    void play(const QString& name) override;

private:
    QString m_folder;
};

} // namespace platform
