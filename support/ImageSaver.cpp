#include "support/ImageSaver.h"

#include "support/DataStream.h"
#include "support/Error.h"

namespace tovi {

DataWriteStream& ImageSaver::stream()
{
    if (!stream_.isOpen())
        throw StreamError(StreamError::NotOpen);
    return stream_;
}

} // namespace tovi
