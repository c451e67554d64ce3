/* n-body: the motion of the Jovian planets, N steps of 0.01 days. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* Simulates five bodies attracting each other and prints the total energy before and after n
   steps, so the two figures show the numerical drift. All functions work on the one global array
   of bodies. The sun's velocity has to be set before the first energy is taken, because it adds to
   the kinetic part. */
#define PI 3.141592653589793
/* With distances in astronomical units and time in years, this mass makes the gravitational
   constant 1, which is why no such factor appears in the formulas. */
#define SOLAR_MASS (4 * PI * PI)
#define DAYS_PER_YEAR 365.24
#define BODIES 5

struct body {
    double x, y, z, vx, vy, vz, mass;
};

/* The sun must stay first, since offset_momentum adjusts entry 0. Velocities given per day are
   scaled to per year. */
static struct body bodies[BODIES] = {
    /* sun */
    {0, 0, 0, 0, 0, 0, SOLAR_MASS},
    /* jupiter */
    {4.84143144246472090e+00, -1.16032004402742839e+00, -1.03622044471123109e-01,
     1.66007664274403694e-03 * DAYS_PER_YEAR, 7.69901118419740425e-03 * DAYS_PER_YEAR,
     -6.90460016972063023e-05 * DAYS_PER_YEAR, 9.54791938424326609e-04 * SOLAR_MASS},
    /* saturn */
    {8.34336671824457987e+00, 4.12479856412430479e+00, -4.03523417114321381e-01,
     -2.76742510726862411e-03 * DAYS_PER_YEAR, 4.99852801234917238e-03 * DAYS_PER_YEAR,
     2.30417297573763929e-05 * DAYS_PER_YEAR, 2.85885980666130812e-04 * SOLAR_MASS},
    /* uranus */
    {1.28943695621391310e+01, -1.51111514016986312e+01, -2.23307578892655734e-01,
     2.96460137564761618e-03 * DAYS_PER_YEAR, 2.37847173959480950e-03 * DAYS_PER_YEAR,
     -2.96589568540237556e-05 * DAYS_PER_YEAR, 4.36624404335156298e-05 * SOLAR_MASS},
    /* neptune */
    {1.53796971148509165e+01, -2.59193146099879641e+01, 1.79258772950371181e-01,
     2.68067772490389322e-03 * DAYS_PER_YEAR, 1.62824170038242295e-03 * DAYS_PER_YEAR,
     -9.51592254519715870e-05 * DAYS_PER_YEAR, 5.15138902046611451e-05 * SOLAR_MASS},
};

static void advance(double dt)
{
    for (int i = 0; i < BODIES; i++) {
        struct body *b = &bodies[i];
        /* Starting at i + 1 visits each pair once; both bodies are updated there with opposite
           signs, which conserves momentum. */
        for (int j = i + 1; j < BODIES; j++) {
            struct body *b2 = &bodies[j];
            double dx = b->x - b2->x, dy = b->y - b2->y, dz = b->z - b2->z;
            double distance2 = dx * dx + dy * dy + dz * dz;
            /* The difference vector still carries one factor of distance, so dividing by its cube
               yields an inverse square force. */
            double magnitude = dt / (distance2 * sqrt(distance2));
            b->vx -= dx * b2->mass * magnitude;
            b->vy -= dy * b2->mass * magnitude;
            b->vz -= dz * b2->mass * magnitude;
            b2->vx += dx * b->mass * magnitude;
            b2->vy += dy * b->mass * magnitude;
            b2->vz += dz * b->mass * magnitude;
        }
    }
    /* Positions move only after all velocities are updated, so every force in a step comes from
       the same positions. */
    for (int i = 0; i < BODIES; i++) {
        struct body *b = &bodies[i];
        b->x += dt * b->vx;
        b->y += dt * b->vy;
        b->z += dt * b->vz;
    }
}

static double energy(void)
{
    double e = 0.0;
    for (int i = 0; i < BODIES; i++) {
        struct body *b = &bodies[i];
        e += 0.5 * b->mass * (b->vx * b->vx + b->vy * b->vy + b->vz * b->vz);
        for (int j = i + 1; j < BODIES; j++) {
            struct body *b2 = &bodies[j];
            double dx = b->x - b2->x, dy = b->y - b2->y, dz = b->z - b2->z;
            /* Potential energy is negative and counted once per pair. */
            e -= b->mass * b2->mass / sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    return e;
}

static void offset_momentum(void)
{
    double px = 0.0, py = 0.0, pz = 0.0;
    for (int i = 0; i < BODIES; i++) {
        px += bodies[i].vx * bodies[i].mass;
        py += bodies[i].vy * bodies[i].mass;
        pz += bodies[i].vz * bodies[i].mass;
    }
    /* Cancels the planets' momentum, so the whole system does not drift. The sun starts at rest
       and adds nothing to the sums. */
    bodies[0].vx = -px / SOLAR_MASS;
    bodies[0].vy = -py / SOLAR_MASS;
    bodies[0].vz = -pz / SOLAR_MASS;
}

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 1000;
    offset_momentum();
    printf("%.9f\n", energy());
    for (int i = 0; i < n; i++) {
        advance(0.01);
    }
    printf("%.9f\n", energy());
    return 0;
}
