// A whole page as a print job.
#pragma once

#include "render/page/page.h"

// False when the job couldn't be written; none of it is then left.
bool print_job_write(const Page& page, std::string_view path);
