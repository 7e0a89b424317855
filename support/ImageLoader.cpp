#include "support/ImageLoader.h"

#include "support/DataStream.h"
#include "support/Error.h"

namespace tovi {

DataReadStream& ImageLoader::stream()
{
    if (!stream_.isOpen())
        throw StreamError(StreamError::NotOpen);
    return stream_;
}

} // namespace tovi
