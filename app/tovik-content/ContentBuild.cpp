/*
 * Carries out a content plan: makes or fetches each clip, writes it to the output folder, then
 * writes the sounds' assets from the lengths of the clips that succeeded. Clips move through the
 * cache: forked copies, if asked for, fill it first, and worker threads then go through all jobs
 * and find those clips there. One job's failure doesn't stop the others; it becomes an error line,
 * and its old output file is removed. The cache is pruned last, and only after a build without
 * errors.
 */
#include "app/tovik-content/ContentBuild.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <thread>

#include "app/tovik-content/BuildProgress.h"
#include "app/tovik-content/ClipCache.h"
#include "app/tovik-content/ClipMaker.h"
#include "app/tovik-content/FileBytes.h"
#include "app/tovik-content/OggVorbis.h"
#include "app/tovik-content/ProcessPool.h"
#include "app/tovik-content/SoundAsset.h"
#include "engine/audio/OggReader.h"

namespace tovik::content {

namespace {

// The order must be that of the values of ClipLanguage: progress_ is filled in this order but
// indexed by the enum value, as byLanguage is in Jobs.
constexpr ClipLanguage kLanguages[] = {ClipLanguage::English, ClipLanguage::Spanish,
                                       ClipLanguage::Both};

// Points into the plan, which therefore has to outlive the jobs and stay unchanged while they run.
struct ClipJob {
    const PlannedSound* sound;
    const ClipSlot* slot;
};

// What a clip counts as in the totals. Recorded wins over the other two, whether or not the cache
// had the clip.
enum class Origin { Synthesized, FromCache, Recorded };

struct ClipResult {
    std::optional<double> seconds;  // none: the clip failed
    Origin origin = Origin::Synthesized;
    bool madeNow = false;  // not in the cache
    std::string error;
};

// The clips with a source, the languages taking turns: each language has its own synthesizer,
// so that the workers keep both busy.
std::vector<ClipJob> Jobs(const ContentPlan& plan) {
    std::vector<std::vector<ClipJob>> byLanguage(std::size(kLanguages));
    for (const PlannedSound& sound : plan.sounds) {
        for (const ClipSlot& slot : sound.slots) {
            if (slot.source) {
                byLanguage[static_cast<std::size_t>(slot.language)].push_back({&sound, &slot});
            }
        }
    }
    const std::size_t longest =
        std::ranges::max(byLanguage, {}, &std::vector<ClipJob>::size).size();
    std::vector<ClipJob> jobs;
    // Takes the i-th job of each language in turn and skips the lists that have run out: English
    // e1 e2 e3 with Spanish s1 gives e1 s1 e2 e3.
    for (std::size_t i = 0; i < longest; ++i) {
        for (const auto& language : byLanguage) {
            if (i < language.size()) {
                jobs.push_back(language[i]);
            }
        }
    }
    return jobs;
}

// Holds what the steps of one build share. MakeClips appends to progress_ and so is meant to run
// once, before the steps that need its results.
class Builder {
public:
    Builder(const std::filesystem::path& out, Synthesizers& synthesizers, std::ostream& log)
        : out_(out), maker_(synthesizers), cache_(out / "cache"), log_(log) {}

    // Every job on a pool of workers, one per processor; what the copies of this process
    // made ahead, `processes` at a time, the pool finds in the cache.
    std::vector<ClipResult> MakeClips(const std::vector<ClipJob>& jobs, unsigned processes) {
        // Set up before any clip is made, because Advance is already called while the copies run.
        // A language without jobs gets a total of 0, which does no harm as no job ever advances
        // it.
        for (const ClipLanguage language : kLanguages) {
            progress_.emplace_back(
                log_, std::string(LanguageName(language)),
                static_cast<std::size_t>(std::ranges::count_if(
                    jobs, [&](const ClipJob& job) { return job.slot->language == language; })));
        }
        // Has to end before the workers start: they look for its clips in the cache, and a fork
        // carries over only the calling thread, so a lock held by another would stay locked in the
        // copy.
        const std::vector<bool> madeAhead =
            processes > 0 ? MakeMissingInProcesses(jobs, processes) : std::vector<bool>{};
        // Sized in advance so that each worker writes to elements of its own and needs no lock for
        // them.
        std::vector<ClipResult> results(jobs.size());
        std::atomic<std::size_t> next = 0;
        std::mutex logLock;
        const auto work = [&] {
            // The atomic counter hands out each index once, so a worker that drew short clips
            // simply takes more of them.
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                results[i] = MakeClip(*jobs[i].slot);
                // madeAhead is empty when no processes were asked for, hence the check of the
                // index.
                const bool ahead = i < madeAhead.size() && madeAhead[i];
                // The pool found this clip in the cache only because a copy had just put it there,
                // so the totals must show it as made in this build.
                if (ahead && results[i].origin == Origin::FromCache) {
                    results[i].origin = Origin::Synthesized;
                    results[i].madeNow = true;
                }
                // Jobs made ahead were already counted when their copy ended; counting them again
                // would push the progress past its total. The lock covers the log, progress_ and
                // announced_.
                if (!ahead) {
                    const std::lock_guard lock(logLock);
                    Advance(*jobs[i].slot, results[i].madeNow);
                }
            }
        };
        {
            // hardware_concurrency may return 0 when the number is unknown, and at least one
            // worker is needed. The threads join when the vector is destroyed.
            std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
            for (std::jthread& worker : workers) {
                worker = std::jthread(work);
            }
        }  // every worker has finished here
        return results;
    }

    // Clips of earlier builds whose source is gone must not be found by the app.
    void RemoveUnmade(const ContentPlan& plan, const ClipLengths& made) {
        std::error_code ignored;
        for (const PlannedSound& sound : plan.sounds) {
            for (const ClipSlot& slot : sound.slots) {
                // This covers slots without a source and also clips that failed in this build,
                // whose older file would otherwise stay. A file that is not there is no error.
                if (!made.contains(slot.path)) {
                    std::filesystem::remove(out_ / slot.path, ignored);
                }
            }
        }
    }

    // Writes an asset for each sound, including those with failed or absent clips. A failed write
    // is noted and the rest go on.
    void WriteAssets(const ContentPlan& plan, const ClipLengths& made,
                     std::vector<std::string>& errors) {
        for (const PlannedSound& sound : plan.sounds) {
            const std::string text = SoundAsset(sound, made).dump(2) + "\n";
            std::string error;
            if (!WriteFileBytes(
                    out_ / SoundAssetPath(sound.name),
                    std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                    error)) {
                errors.push_back(std::string(sound.name.name) + ": " + error);
            }
        }
    }

    void ForgetUnusedClips() { cache_.ForgetUnused(); }

private:
    // Which jobs the copies made: those with a source to synthesize or render that the cache
    // lacked. A copy's failure leaves its clip to the pool, which reports it.
    std::vector<bool> MakeMissingInProcesses(const std::vector<ClipJob>& jobs, unsigned processes) {
        std::vector<std::size_t> missing;
        std::vector<std::string> keys;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const ClipSlot& slot = *jobs[i].slot;
            std::string error;
            // Recordings are left to the pool, since they need no synthesizer.
            const auto key = std::holds_alternative<RecordedClip>(*slot.source)
                                 ? std::nullopt
                                 : maker_.Key(*slot.source, slot.language, error);
            // A clip shared by two sounds is made once, so no two copies race to store it.
            if (key && !cache_.Has(*key) && seen.insert(*key).second) {
                missing.push_back(i);
                keys.push_back(*key);
            }
        }
        std::vector<bool> made(jobs.size(), false);
        // Runs in a copy, where changes to memory are lost to this process. The cache file is thus
        // the only result, and the error text is dropped: the pool tries again and reports its
        // own.
        const auto make = [&](std::size_t k) {
            const ClipSlot& slot = *jobs[missing[k]].slot;
            std::string error;
            if (const auto clip = maker_.Make(*slot.source, slot.language, error)) {
                cache_.Store(keys[k], *clip, error);
            }
        };
        RunInProcesses(missing.size(), processes, make, [&](std::size_t k) {
            // Judged by the file in the cache, so that a copy which failed leaves its job unmarked
            // and the pool counts it.
            made[missing[k]] = cache_.Has(keys[k]);
            if (made[missing[k]]) {
                Advance(*jobs[missing[k]].slot, true);
            }
        });
        return made;
    }

    // Counts one job of the slot's language done; a clip made now is announced first.
    void Advance(const ClipSlot& slot, bool madeNow) {
        // Said once per build, ahead of the first progress line. In a build served wholly from the
        // cache madeNow stays false and nothing is logged.
        if (madeNow && !announced_) {
            announced_ = true;
            log_ << "tovik-content: building the clips that changed into " << out_.string() << '\n';
        }
        progress_[static_cast<std::size_t>(slot.language)].Advance(madeNow);
    }

    // Takes one slot from key to output file. `seconds` is set only at the very end, so each early
    // return stands for a failure explained by `error`. Runs on several workers at once and
    // touches only its own result and the cache.
    ClipResult MakeClip(const ClipSlot& slot) {
        ClipResult result;
        const auto key = maker_.Key(*slot.source, slot.language, result.error);
        if (!key) {
            return result;
        }
        // Find marks the key as used even for a clip that a copy made, which matters because the
        // copy's own mark never reached this process.
        auto clip = cache_.Find(*key);
        result.origin = clip ? Origin::FromCache : Origin::Synthesized;
        if (std::holds_alternative<RecordedClip>(*slot.source)) {
            result.origin = Origin::Recorded;
        }
        if (!clip) {
            result.madeNow = true;
            clip = maker_.Make(*slot.source, slot.language, result.error);
            if (!clip || !cache_.Store(*key, *clip, result.error)) {
                return result;
            }
        }
        // Cached clips are read here too, as the assets need the length of each clip.
        const auto facts = engine::audio::ReadOggVorbisFacts(*clip, result.error);
        if (facts && WriteFileBytes(out_ / slot.path, *clip, result.error)) {
            result.seconds = facts->seconds;
        }
        return result;
    }

    std::filesystem::path out_;
    ClipMaker maker_;
    ClipCache cache_;
    std::ostream& log_;
    std::vector<BuildProgress> progress_;
    bool announced_ = false;
};

void Count(Origin origin, BuildTotals& totals) {
    switch (origin) {
        case Origin::Synthesized:
            ++totals.synthesized;
            return;
        case Origin::FromCache:
            ++totals.fromCache;
            return;
        case Origin::Recorded:
            ++totals.recorded;
            return;
    }
}

}  // namespace

// The order of the steps matters: `made` must be complete before RemoveUnmade, which deletes what
// it lacks, and before WriteAssets, which passes it on to the assets. A plan with problems returns
// before anything on disk is touched.
BuildOutcome BuildContent(const ContentPlan& plan, const std::filesystem::path& out,
                          Synthesizers& synthesizers, std::ostream& log, unsigned processes) {
    BuildOutcome outcome;
    if (!plan.problems.empty()) {
        outcome.errors = plan.problems;
        return outcome;
    }
    Builder builder(out, synthesizers, log);
    const std::vector<ClipJob> jobs = Jobs(plan);
    const std::vector<ClipResult> results = builder.MakeClips(jobs, processes);
    ClipLengths made;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (results[i].seconds) {
            made.emplace(jobs[i].slot->path, *results[i].seconds);
            Count(results[i].origin, outcome.totals);
            outcome.totals.made += results[i].madeNow ? 1 : 0;
        } else {
            outcome.errors.push_back(std::string(jobs[i].sound->name.name) + ": " +
                                     results[i].error);
        }
    }
    builder.RemoveUnmade(plan, made);
    builder.WriteAssets(plan, made, outcome.errors);
    // After an error the cache is kept whole: a recording that could not be read never got as far
    // as Find, so its cached clip would look unused and be deleted.
    if (outcome.errors.empty()) {
        builder.ForgetUnusedClips();
    }
    return outcome;
}

}  // namespace tovik::content
