/* The C side of the FFI tests: one small function per parameter and result
   kind, packed structs in and out through pointers, and variadic calls. */
#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

typedef struct { int32_t x, y; } pair_t;

#pragma pack(push, 1)
/* make struct! [tag [char] n [integer] ok [logic] d [double] big [int64]
                 name [string] next [struct!] p [pair] flag [bool]] */
typedef struct record {
  char tag;
  int32_t n;
  int32_t ok;
  double d;
  int64_t big;
  const char* name;
  struct record* next;
  pair_t p;
  bool flag;
} record_t;

/* make struct! [a [char] in [struct! [x [char] y [integer]]] z [double]] */
typedef struct {
  char a;
  struct { char x; int32_t y; } in;
  double z;
} outer_t;
#pragma pack(pop)

/* Wraps around like the machine does, so saturated arguments can be seen. */
int add_ints(int a, int b) { return (int)((unsigned)a + (unsigned)b); }
char next_char(char c) { return (char)(c + 1); }
int logic_not(int b) { return !b; }
bool bool_not(bool b) { return !b; }
double scale(double x, double k) { return x * k; }
int64_t triple64(int64_t a) { return a * 3; }
size_t text_length(const char* s) { return strlen(s); }
const char* greeting(int which) { return which ? "hello from C" : NULL; }
void no_result(int* target) { if (target) *target = 99; }
pair_t swap_pair(pair_t p) { pair_t r = {p.y, p.x}; return r; }

/* Each argument weighted by its position, so order and width both show. */
int64_t weigh16(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8,
                int a9, int a10, int a11, int a12, int a13, int a14, int a15, int a16) {
  int a[16] = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16};
  int64_t sum = 0;
  for (int i = 0; i < 16; i++) sum += (int64_t)a[i] * (i + 1);
  return sum;
}

/* Sums what the script stored, following the name and next pointers. */
double record_sum(const record_t* r) {
  double sum = r->tag + r->n + r->ok + r->d + (double)r->big + r->p.x + r->p.y + r->flag;
  if (r->name) sum += (double)strlen(r->name);
  if (r->next) sum += r->next->n;
  return sum;
}

void record_fill(record_t* r) {
  r->tag = 'Z';
  r->n = -5;
  r->ok = 7;
  r->d = 2.5;
  r->big = (int64_t)1 << 40;
  r->p.x = -1;
  r->p.y = 2;
  r->flag = true;
}

/* One static record: a script must get a copy of it on every call. */
record_t* record_static(int n) {
  static record_t shared;
  shared.n = n;
  return &shared;
}

int outer_check(outer_t* o) {
  o->z = o->a + o->in.x + o->in.y;
  return o->in.y;
}

const void* echo_pointer(const void* p) { return p; }
int read_int_at(const int32_t* p) { return *p; }

int sum_ints(int count, ...) {
  va_list ap;
  va_start(ap, count);
  int sum = 0;
  for (int i = 0; i < count; i++) sum += va_arg(ap, int);
  va_end(ap);
  return sum;
}

double sum_doubles(int count, ...) {
  va_list ap;
  va_start(ap, count);
  double sum = 0;
  for (int i = 0; i < count; i++) sum += va_arg(ap, double);
  va_end(ap);
  return sum;
}
