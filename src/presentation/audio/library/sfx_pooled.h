#pragma once
// SFXPooled: a small pool of engine audio sources that plays clips without cutting each other off. With
// one source a clip restarts it (unless restarts are off and it is busy). With more, a free source plays;
// the older sounds are quietened on each new one; a full pool either restarts the source nearest to its
// end (restarts on) or plays nothing. New sources are made on demand, as children of this object, with
// the settings of the first.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class FieldReader;
}  // namespace engine

namespace sy {

class SFXPooled : public engine::Behaviour {
  public:
    bool allowClipsToRestart = true;
    int objectPoolSize = 1;
    /// Each playing source's volume is multiplied by this when a new sound is asked for.
    float quietenOlderSourcesBy = 1.0f;
    std::vector<engine::Ref<engine::AudioSource>> additionalSources;
    float _originalVolume = 1.0f;
    /// The source it starts from; the one on its own object when not set.
    engine::Ref<engine::AudioSource> source;

    /// Authored: "allowClipsToRestart", "objectPoolSize", "quietenOlderSourcesBy".
    void Read(const engine::FieldReader& r);
    void Awake() override;

    void PlayClip(std::shared_ptr<const engine::AudioClip> clip);
    void PlayClipWithPitch(std::shared_ptr<const engine::AudioClip> clip, float pitch);
    void SetVolume(float volume);
    void MultiplyVolume(float factor);
    void Stop();

  protected:
    /// The source the next clip plays on; null when none may.
    engine::AudioSource* FindSource();

  private:
    engine::AudioSource* AddSource();
    void Play(std::shared_ptr<const engine::AudioClip> clip, const float* pitch);
    std::vector<engine::AudioSource*> Pool() const;
};

}  // namespace sy
