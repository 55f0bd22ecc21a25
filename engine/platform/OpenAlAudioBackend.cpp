#include "engine/platform/OpenAlAudioBackend.h"

#ifdef __EMSCRIPTEN__
// The browser's OpenAL has no extension header; the disconnect query is still answered.
#include <AL/al.h>
#include <AL/alc.h>
#define ALC_CONNECTED 0x313
#else
#include <AL/alext.h>
#include <dlfcn.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Where OpenAL puts the two speakers of a stereo output, left and right of straight ahead.
constexpr float kSpeakerRadians = 30.0f * 3.14159265f / 180.0f;

std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '\'';
    quoted += name;
    quoted += '\'';
    return quoted;
}

// The clip as 16-bit samples, which every OpenAL implementation takes.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinities become silence, since clamping would let a NaN through to the
        // conversion.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 rounds
        // to 16384.
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

ALint SourceState(ALuint source) {
    // Preset to stopped, so a query that writes nothing reads as a source at its end.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// A start offset the device can take: inside the clip, or none when it is at or past the end.
bool PlayableOffset(const AudioClip& clip, float offsetSeconds, float* out) {
    const float offset = std::isfinite(offsetSeconds) ? std::max(0.0f, offsetSeconds) : 0.0f;
    if (offset >= clip.length()) return false;
    *out = offset;
    return true;
}

#ifdef __EMSCRIPTEN__
// A page's sound is the browser's, which prints nothing of its own.
void QuietenDriverLogs() {}
#else
// ALSA's error handler takes printf-style arguments; ours drops them.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the driver stack prints about ten lines of its own before
// the game says, in one line, that it plays silently. OpenAL takes its log level from the
// environment (a level the user set is kept); ALSA, which OpenAL loads, is told to keep quiet
// through its error handler. Without ALSA there is nothing to quiet.
void QuietenDriverLogs() {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    static void* const alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}
#endif

}  // namespace

std::unique_ptr<AudioBackend> OpenAlAudioBackend::TryCreate(std::string* why) { return TryCreateOn({}, why); }

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::TryCreateOn(std::string_view deviceName, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    const std::string requested(deviceName);
    QuietenDriverLogs();
    ALCdevice* device = alcOpenDevice(requested.empty() ? nullptr : requested.c_str());
    if (!device)
        return fail(requested.empty() ? "no audio device could be opened"
                                      : "the audio device " + Quoted(requested) + " could not be opened");
    return OnDevice(device, nullptr, why);
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OnDevice(ALCdevice* device, const ALCint* attributes,
                                                                 std::string* why) {
    auto fail = [&](const char* reason) {
        alcCloseDevice(device);
        if (why) *why = reason;
        return nullptr;
    };
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) return fail("the audio device opened but refused a context");
    if (alcMakeContextCurrent(context) != ALC_TRUE) {
        alcDestroyContext(context);
        return fail("the audio context could not be made current");
    }
    alGetError();  // start with a clean error state
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context));
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::TryCreateLoopback(int sampleRate, std::string* why) {
#ifdef __EMSCRIPTEN__
    (void)sampleRate;
    if (why) *why = "the browser's OpenAL has no loopback device";
    return nullptr;
#else
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    if (!device) {
        if (why) *why = "this OpenAL has no loopback device";
        return nullptr;
    }
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    std::unique_ptr<OpenAlAudioBackend> backend = OnDevice(device, attributes, why);
    if (backend) backend->renderSamples_ = render;
    return backend;
#endif
}

std::vector<float> OpenAlAudioBackend::RenderStereo(int frames) {
    if (!renderSamples_ || frames <= 0) return {};
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    renderSamples_(device_, out.data(), frames);
    return out;
}

// The context must already be current, because the listener gain applies to the current context.
OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    const ALCchar* specifier = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    deviceName_ = specifier ? specifier : "";
    alListenerf(AL_GAIN, listenerGain_);
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still holds.
// The context is made current for this work and released before it is destroyed.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    alcMakeContextCurrent(context_);
    for (auto& [id, v] : voices_) {
        if (v.source == 0) continue;
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(AudioVoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

bool OpenAlAudioBackend::IsSounding(AudioVoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && it->second.sounding;
}

float OpenAlAudioBackend::DeviceOffset(AudioVoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end() || it->second.source == 0) return 0.0f;
    ALfloat offset = 0.0f;
    alGetSourcef(it->second.source, AL_SEC_OFFSET, &offset);
    return offset;
}

void OpenAlAudioBackend::CreateVoice(AudioVoiceId id, std::string_view objectName) {
    Voice& v = voices_[id];
    v.objectName = std::string(objectName);
    if (v.source != 0) return;
    alGetError();
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) {
        v.source = 0;
        if (!warnedNoSource_)
            Log::Warning("Audio (OpenAL): the device has no source left; " + Quoted(objectName) +
                         " and later sounds past the limit stay silent");
        warnedNoSource_ = true;
        return;
    }
    // Sounds are panned around the listener, not placed in the world: centred until told.
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, -1.0f);
    alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
    CheckError("creating a source");
}

void OpenAlAudioBackend::DestroyVoice(AudioVoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    if (v.source != 0) {
        alSourceStop(v.source);
        // Detaching frees the buffer for deletion later, and erasing the voice below drops its
        // hold on the clip.
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
        CheckError("deleting a source");
    }
    voices_.erase(it);
}

// Returns the clip's shared buffer, uploading it on first use, or 0 when there is nothing to play.
// Only a successful upload is remembered, so a refused clip is tried again the next time it is
// asked for.
ALuint OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->sampleCount() == 0) return 0;
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // The key is a bare address, so the weak pointer must confirm that the entry still belongs
        // to this clip.
        if (it->second.clip.lock() == clip) return it->second.buffer;
        // A new clip at a dead clip's address: the old buffer is attached nowhere.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    // The upload takes its size in bytes as a signed int, so a clip may hold at most 1073741823
    // samples of two bytes; more would overflow the cast below.
    constexpr std::size_t kMaxSamples = static_cast<std::size_t>(INT_MAX) / sizeof(std::int16_t);
    if (clip->sampleCount() > kMaxSamples) {
        Log::Warning("Audio (OpenAL): clip " + Quoted(clip->name()) + " is too long to upload; it stays silent");
        return 0;
    }
    const std::vector<std::int16_t> pcm = ToPcm16(clip->samples());
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        CheckError("creating a buffer");
        return 0;
    }
    // OpenAL copies the samples, so the local vector may go once this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("Audio (OpenAL): the device refused clip " + Quoted(clip->name()) + "; it stays silent");
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

// Buffer and clip are let go together: a clip dropped while its buffer stayed attached could
// expire, and the sweep would then try to delete a buffer in use.
void OpenAlAudioBackend::DetachClip(Voice& v) {
    if (v.source != 0) alSourcei(v.source, AL_BUFFER, 0);
    v.clip.reset();
}

void OpenAlAudioBackend::StartSource(Voice& v) {
    v.sounding = false;
    if (v.source == 0 || !v.playing || !v.clip) return;
    const ALint state = SourceState(v.source);
    if (outputPaused_ || v.pitch <= 0.0f) {
        // OpenAL has no pitch 0; the model's clock stands still, so the device holds. A paused
        // source goes on from its place when it plays again.
        if (state == AL_PLAYING) alSourcePause(v.source);
        return;
    }
    if (state != AL_PLAYING) alSourcePlay(v.source);
    v.sounding = true;
}

// Stops whatever the voice was doing and starts the clip at the offset. A missing clip or an
// offset at the end leaves the voice stopped with nothing attached.
void OpenAlAudioBackend::Play(AudioVoiceId id, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds) {
    Voice* v = Find(id);
    if (!v) return;
    // Cleared before anything can return, so a start that fails leaves no stale state.
    v->playing = v->paused = v->sounding = false;
    if (v->source == 0) return;
    // A source must not be playing or paused when its buffer is changed.
    alSourceStop(v->source);
    alSourceRewind(v->source);
    float offset = 0.0f;
    const ALuint buffer = BufferFor(clip);
    // The buffer test comes first because it also covers a null clip, which the second test would
    // dereference.
    if (buffer == 0 || !PlayableOffset(*clip, offsetSeconds, &offset)) {
        DetachClip(*v);
        return;
    }
    // The same clip is still attached, and held by the voice, so its buffer needs no new binding.
    if (v->clip != clip) {
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
        v->clip = clip;
    }
    alSourcef(v->source, AL_SEC_OFFSET, offset);  // taken when the source starts
    v->playing = true;
    StartSource(*v);
    CheckError("starting a sound");
}

void OpenAlAudioBackend::Pause(AudioVoiceId id) {
    Voice* v = Find(id);
    // After Finished the voice no longer counts as playing, so a pause then leaves the tail to
    // play out.
    if (!v || !v->playing) return;
    v->playing = false;
    v->paused = true;
    v->sounding = false;
    // A source that has already stopped is left alone; StartSource plays it again on resume.
    if (v->source != 0 && SourceState(v->source) == AL_PLAYING) alSourcePause(v->source);
}

void OpenAlAudioBackend::Resume(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v || !v->paused) return;
    v->paused = false;
    v->playing = true;
    StartSource(*v);
}

// Moves a playing or paused voice; a paused one keeps the new offset and stays paused. An offset
// that cannot be played leaves the position as it was.
void OpenAlAudioBackend::Seek(AudioVoiceId id, float offsetSeconds) {
    Voice* v = Find(id);
    if (!v || v->source == 0 || !v->clip || (!v->playing && !v->paused)) return;
    float offset = 0.0f;
    if (!PlayableOffset(*v->clip, offsetSeconds, &offset)) return;
    // A source the device already ran to its end keeps the offset for its next start.
    const ALint state = SourceState(v->source);
    if (state == AL_STOPPED) alSourceRewind(v->source);
    alSourcef(v->source, AL_SEC_OFFSET, offset);
    if (v->playing) StartSource(*v);
    CheckError("seeking");
}

void OpenAlAudioBackend::Stop(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    v->playing = v->paused = v->sounding = false;
    if (v->source != 0) alSourceStop(v->source);
    DetachClip(*v);
}

void OpenAlAudioBackend::Finished(AudioVoiceId id) {
    // The device plays out whatever is left of the clip; Update sees it stop.
    if (Voice* v = Find(id)) v->playing = false;
}

void OpenAlAudioBackend::SetGain(AudioVoiceId id, float gain) {
    Voice* v = Find(id);
    // A gain that is not finite is ignored, so the last good one stays.
    if (!v || v->source == 0 || !std::isfinite(gain)) return;
    alSourcef(v->source, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void OpenAlAudioBackend::SetPitch(AudioVoiceId id, float pitch) {
    Voice* v = Find(id);
    if (!v || !std::isfinite(pitch)) return;
    // Stored even without a source, because StartSource reads it to choose between playing and
    // holding.
    v->pitch = std::max(0.0f, pitch);
    if (v->source == 0) return;
    // Zero is never sent to the device. StartSource pauses the source instead, and a later
    // positive pitch resumes it where it held.
    if (v->pitch > 0.0f) alSourcef(v->source, AL_PITCH, v->pitch);
    if (v->playing) StartSource(*v);
}

void OpenAlAudioBackend::SetLoop(AudioVoiceId id, bool loop) {
    Voice* v = Find(id);
    if (!v || v->source == 0) return;
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::SetPan(AudioVoiceId id, float pan) {
    Voice* v = Find(id);
    if (!v || v->source == 0 || !std::isfinite(pan)) return;
    // On the unit circle in front of the listener, so only the direction changes, never the level.
    // Stereo speakers stand 30 degrees either side: a full pan is one speaker, a half pan halfway.
    const float angle = std::clamp(pan, -1.0f, 1.0f) * kSpeakerRadians;
    alSource3f(v->source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
}

void OpenAlAudioBackend::SetListenerGain(float gain) {
    if (!std::isfinite(gain)) return;
    listenerGain_ = std::clamp(gain, 0.0f, 1.0f);
    alListenerf(AL_GAIN, listenerGain_);
}

void OpenAlAudioBackend::SetOutputPaused(bool paused) {
    if (paused == outputPaused_) return;
    outputPaused_ = paused;
    for (auto& [id, v] : voices_)
        if (v.playing) StartSource(v);
    CheckError(paused ? "pausing the output" : "resuming the output");
}

// Notices sounds that ran out on the device. Stop, Pause and a pitch of zero clear sounding
// themselves, so those voices are skipped and not counted as natural ends.
void OpenAlAudioBackend::Update(float /*realDeltaSeconds*/) {
    for (auto& [id, v] : voices_) {
        if (!v.sounding || v.source == 0) continue;
        if (SourceState(v.source) != AL_STOPPED) continue;
        // Cleared at once, so each end is counted a single time.
        v.sounding = false;
        ++naturalEnds_;
    }
    FreeUnusedBuffers();
    // The connection query belongs to this extension, so its presence is checked first. After one
    // warning the test is skipped.
    if (!warnedDisconnect_ && alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
        if (connected == ALC_FALSE) {
            Log::Warning("Audio (OpenAL): the device " + Quoted(deviceName_) + " went away; the game goes on silent");
            warnedDisconnect_ = true;
        }
    }
    CheckError("updating");
}

void OpenAlAudioBackend::FreeUnusedBuffers() {
    // A voice holds its clip while the clip's buffer is attached, so an expired clip's buffer is free.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        alDeleteBuffers(1, &it->second.buffer);
        // Erasing returns the next entry, so the loop advances itself only past entries it keeps.
        it = buffers_.erase(it);
    }
}

// Reading the error also clears it, even when nothing is logged. The label enters the set only on
// a real error, so each kind of call warns once however often it fails.
void OpenAlAudioBackend::CheckError(const char* what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR || !warnedErrors_.insert(what).second) return;
    const ALchar* text = alGetString(error);
    Log::Warning(std::string("Audio (OpenAL): ") + what + " failed: " + (text ? text : "unknown error") +
                 " (reported once)");
}

}  // namespace engine
