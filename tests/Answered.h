#pragma once

#include "drill/QuellixDoc.h"

// A response that is only right or wrong and timed, as the block statistics read it.
inline SResponse Answered(bool correct, double seconds) {
    SResponse response;
    response.m_bCorrect = correct;
    response.m_dResponseTime = seconds;
    return response;
}
