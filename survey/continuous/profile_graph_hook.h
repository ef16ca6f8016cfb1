#pragma once
// The graph of the job's longitudinal profile file that the profile survey
// opens: the job data views that draw it live above survey, so it is a hook
// the program installs at start-up; without it nothing opens.
class CWnd;

// Shows the job's profile file in a map view with this title; returns when
// the view closes.
using FnVistaPerfilLongitudinal = void (*)(CWnd* padre, const char* titulo);
void FijarVistaPerfilLongitudinal(FnVistaPerfilLongitudinal vista);
void AbrirVistaPerfilLongitudinal(CWnd* padre, const char* titulo);
