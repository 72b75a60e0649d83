// CBlurInt's text form.
#include "library/math/CBlurInt.h"

#include "library/convert/CConvert.h"

namespace Assets::Scripts::CUtility {

std::string CBlurInt::ToString() const { return CConvert::toString(getOriginNumber()); }

}  // namespace Assets::Scripts::CUtility
