/*
 * Plays clips once through the speaker, on call or when the object is enabled or disabled. The
 * public variants all end in the overload that takes a clip and a source, which ignores a null of
 * either.
 */
#include "combat/PlayOneShoot.h"

#include "platform/core/Log.h"

const engine::MethodTable& PlayOneShoot::methods() const {
    static const auto table = engine::MethodTable::Of<PlayOneShoot>({
        {"PlayOneShootClip", static_cast<void (PlayOneShoot::*)()>(&PlayOneShoot::PlayOneShootClip)},
        {"Additional_0_PlayOneShootClip", &PlayOneShoot::Additional_0_PlayOneShootClip},
    });
    return table;
}

void PlayOneShoot::OnEnable() {
    if (playOnEnable) PlayOneShootClip();
}

// The one-shot outlives the source's object going inactive, so it is heard.
void PlayOneShoot::OnDisable() {
    if (playOnDisable) Additional_0_PlayOneShootClip();
}

void PlayOneShoot::PlayOneShootClip() { PlayOneShootClip(clipToPlay); }

void PlayOneShoot::PlayOneShootClip(const engine::AudioClipPtr& clip) {
    if (!speaker) {
        // Warned once per component, since this may be called often.
        if (!warnedNoSpeaker_) engine::Log::Warning("PlayOneShoot on " + gameObject().name() + " has no speaker");
        warnedNoSpeaker_ = true;
        return;
    }
    PlayOneShootClip(clip, speaker.get());
}

// The parameter hides the member of the same name, so a caller can play through another source.
void PlayOneShoot::PlayOneShootClip(const engine::AudioClipPtr& clip, engine::AudioSource* speaker) {
    if (speaker == nullptr || !clip) return;
    speaker->PlayOneShot(clip, 1.0f);
}

void PlayOneShoot::Additional_0_PlayOneShootClip() { PlayOneShootClipNumberred(0); }

void PlayOneShoot::PlayOneShootClipNumberred(int clip) {
    // An index outside the list plays nothing, so playOnDisable with no additional clips stays
    // silent.
    if (clip < 0 || clip >= static_cast<int>(aditionalClips.size())) return;
    PlayOneShootClip(aditionalClips[static_cast<std::size_t>(clip)]);
}
