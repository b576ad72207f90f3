#pragma once
// Everything the game's rules compute, cut and join with, in one include.
#include "retrokit/cp1252.h"
#include "retrokit/decimal.h"
#include "retrokit/errors.h"
#include "retrokit/file_reader.h"
#include "retrokit/file_writer.h"
#include "retrokit/num.h"
#include "retrokit/numbers.h"
#include "retrokit/random.h"
#include "retrokit/table.h"
#include "retrokit/text.h"
#include "retrokit/value.h"
