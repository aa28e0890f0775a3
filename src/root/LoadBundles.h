#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace tovik {

// The names of the content bundles. Every asset is reached through the data assets, so nothing
// loads these at run time; the names stay so that packaging can group the content by them.
class LoadBundles : public engine::Component {
public:
    std::string_view assetBundleAtlasesBookName = "atlases_book";
    std::string_view assetBundleAtlasesGameName = "atlases_game";
    std::string_view assetBundleAtlasesGradientsName = "atlases_gradients";
    std::string_view assetBundleAtlasesMiscName = "atlases_misc";
    std::string_view assetBundleAtlasesVocabularyName = "atlases_vocabulary";
    std::string_view assetBundleAudioName = "audio";
    std::string_view assetBundleBooksName = "books";
    std::string_view assetBundleImagesName = "images";
    std::string_view assetBundleImagesSandAndSeaName = "images_sandandsea";
    std::string_view assetBundlePhotosName = "photos";
    std::string_view assetBundleRhymesName = "rhymes";
};

}  // namespace tovik
