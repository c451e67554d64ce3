/*
 * Wraps two C functions, casting each one's char result to Character.
 */
#include "Grade_C.h"/*ZRCC3*/

Character Grade__grade(Integer score)
{
    return (Character)grade(score);
}

Character Grade__grade_code(Integer score)
{
    return (Character)grade_code(score);
}

